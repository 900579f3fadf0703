#include "settings/MessageCatalogue.h"

#include <array>

namespace zelor {
namespace {

struct Message {
    std::string_view french;
    std::string_view english;
};

constexpr std::array<Message, 9> Catalogue{{
    {"Il y a trop de caracteres '?'  (max. 2) ... !", "Too much question mark '?'  (max. 2) ... !"},
    {"Il n'y a pas de dictionnaire de charge ... !", "No such dictionary loaded ... !"},
    {"Il doit y avoir au moins une lettre de A \u00e0 Z ... !",
     "There must be at least one letter from A to Z ... !"},
    {"Il doit y avoir entre 1 et 15 caracteres ... !",
     "There must be between 1 and 15 letters ... !"},
    {"Le fichier d'aide n'a pas ete trouve ou est invalide ... !",
     "Help file not found or invalid ... !"},
    {"Le dictionnaire ODS est invalide ou introuvable ... !",
     "ODS dictionary not found or invalid ... !"},
    {"Le dictionnaire SOWPODS est invalide ou introuvable ... !",
     "SOWPODS dictionary not found or invalid ... !"},
    {"Le dictionnaire TWL98 est invalide ou introuvable ... !",
     "TWL98 dictionary not found or invalid ... !"},
    {"Le dictionnaire ZINGARELLI est invalide ou introuvable ... !",
     "ZINGARELLI dictionary not found or invalid ... !"},
}};

constexpr std::array<std::string_view, 4> Captions{"Avertissement", "Erreur", "Information",
                                                   "Confirmation"};

}  // namespace

std::string_view MessageText(int number, std::uint8_t languageFlag) {
    if (number < 1 || number > static_cast<int>(Catalogue.size())) return {};
    const Message& message = Catalogue[static_cast<std::size_t>(number - 1)];
    return languageFlag == 0 ? message.french : message.english;
}

std::string_view MessageCaption(int kind) {
    if (kind < 0 || kind >= static_cast<int>(Captions.size())) return Captions[0];
    return Captions[static_cast<std::size_t>(kind)];
}

}  // namespace zelor
