#include "settings/LanguageTables.h"

#include <array>
#include <cstddef>

namespace zelor {
namespace {

using B = BoardTextId;
constexpr std::array<TextRow<BoardTextId>, 18> BoardRows{{
    {B::Options1, {"Options", "Options"}},
    {B::Nouvellepartie1, {"Nouvelle partie", "New Game"}},
    {B::Dictionnaire1, {"Dictionnaires", "Dictionaries"}},
    {B::Language1, {"Langue", "Language"}},
    {B::English1, {"Anglais", "English"}},
    {B::French1, {"Francais", "French"}},
    {B::Prfrences1, {"Preferences", "Preferences"}},
    {B::Aide1, {"Aide", "Help"}},
    {B::aide2, {"Aide sur LE ZELOR", "Help on LE ZELOR"}},
    {B::propos1, {"A propos de LE ZELOR", "About LE ZELOR"}},
    {B::StringGrid1Hint,
     {"Cliquez sur une lettre pour changer sa couleur, JAUNE -> 0 pt, BRUNE -> sa valeur",
      "Click on a letter to change its color, YELLOW -> 0 pt, BROWN -> its value"}},
    {B::Label1, {"RESULTATS :", "RESULTS :"}},
    {B::Label7, {"7/8 active", "7/8 active"}},
    {B::Label7Hint, {"Meilleur mot de 7 lettres parmi 8", "Best 7 letters word among 8"}},
    {B::Label5, {"RECH", "SEARCH"}},
    {B::ListBox1Hint,
     {"Double-cliquez sur un mot pour l'inscrire sur la grille",
      "Double-click on a word to put it on the grid"}},
    {B::Button2, {"VERIF", "CHECK"}},
    {B::Button1, {"Arret", "Stop"}},
}};

using P = PreferencesTextId;
constexpr std::array<TextRow<PreferencesTextId>, 9> PreferencesRows{{
    {P::Caption, {"LE ZELOR ... ! - Preferences", "LE ZELOR ... ! - Preferences"}},
    {P::Label1, {"Dictionnaire par defaut  :", "Default dictionary  :"}},
    {P::Label2, {"Langue par defaut  :", "Default language  :"}},
    {P::Label3, {"Mots dans la fenetre des RESULTATS:", "Words in the RESULTS window :"}},
    {P::ComboBox1FifthItem, {"<Aucun>", "<None>"}},
    {P::ComboBox2FirstItem, {"Anglais", "English"}},
    {P::ComboBox2SecondItem, {"Francais", "French"}},
    {P::ComboBox1ShownNone, {"<Aucun>", "<None>"}},
    {P::ComboBox2Shown, {"Francais", "English"}},
}};

using A = AboutTextId;
constexpr std::array<TextRow<AboutTextId>, 2> AboutRows{{
    {A::Caption, {"LE ZELOR ... ! - A propos de ...", "LE ZELOR ... ! - About ..."}},
    {A::Label2, {"Novembre 2005 .", "November 2005 ."}},
}};

using S = BreakdownTextId;
constexpr std::array<TextRow<BreakdownTextId>, 5> BreakdownRows{{
    {S::DoubleLetter, {"lettre compte double", "double letter"}},
    {S::TripleLetter, {"lettre compte triple", "triple letter"}},
    {S::DoubleWord, {"mot compte double", "double word"}},
    {S::TripleWord, {"mot compte triple", "triple word"}},
    {S::Bonus, {"prime", "bonus"}},
}};

using V = ViewTextId;
constexpr std::array<TextRow<ViewTextId>, 5> ViewRows{{
    {V::View1, {"Affichage", "View"}},
    {V::ZoomIn1, {"Zoom avant", "Zoom in"}},
    {V::ZoomOut1, {"Zoom arriere", "Zoom out"}},
    {V::ZoomReset1, {"Taille normale", "Actual size"}},
    {V::UnseenTiles1, {"Lettres restantes...", "Unseen tiles..."}},
}};

using U = UnseenTextId;
constexpr std::array<TextRow<UnseenTextId>, 5> UnseenRows{{
    {U::Caption, {"Lettres restantes", "Unseen tiles"}},
    {U::Total,
     {"Ni sur la grille ni sur le chevalet : %1", "Neither on the board nor on the rack: %1"}},
    {U::Blank, {"Joker", "Blank"}},
    {U::Warning,
     {"Attention : plus de lettres en jeu que le sac n'en contient (en rouge)",
      "Warning: more tiles in play than the bag holds (in red)"}},
    {U::NoList, {"Aucun dictionnaire charge", "No word list loaded"}},
}};

using T = PositionTextId;
constexpr std::array<TextRow<PositionTextId>, 32> PositionRows{{
    {T::Menu, {"&Position", "&Position"}},
    {T::Open, {"&Ouvrir une position ou une partie...", "&Open a position or game..."}},
    {T::SaveCgp, {"&Enregistrer en CGP...", "&Save as CGP..."}},
    {T::SaveBoardText, {"Enregistrer en &texte de grille...", "Save as &board text..."}},
    {T::Copy, {"&Copier la position", "&Copy the position"}},
    {T::Paste, {"Co&ller une position", "&Paste a position"}},
    {T::Undo, {"&Annuler", "&Undo"}},
    {T::Redo, {"&Retablir", "&Redo"}},
    {T::FirstMove, {"&Premier coup de la partie", "&First move of the game"}},
    {T::PreviousMove, {"Coup pre&cedent", "Pre&vious move"}},
    {T::NextMove, {"Coup &suivant", "&Next move"}},
    {T::LastMove, {"&Dernier coup", "&Last move"}},
    {T::FileFilter,
     {"Positions et parties (*.cgp *.gcg *.txt);;Tous les fichiers (*)",
      "Positions and games (*.cgp *.gcg *.txt);;All files (*)"}},
    {T::CgpFilter, {"Positions CGP (*.cgp)", "CGP positions (*.cgp)"}},
    {T::BoardTextFilter, {"Textes de grille (*.txt)", "Board texts (*.txt)"}},
    {T::RefusedTitle, {"Position", "Position"}},
    {T::RefusedFile,
     {"Le fichier %1 n'a pas ete ouvert, la grille n'a pas change :",
      "The file %1 was not opened, the board has not changed:"}},
    {T::RefusedClipboard,
     {"Le presse-papiers ne contient pas une position lisible, la grille n'a pas change :",
      "The clipboard does not hold a position that can be read, the board has not changed:"}},
    {T::NoClipboardText,
     {"Le presse-papiers ne contient pas de texte.", "The clipboard holds no text."}},
    {T::SaveFailed, {"La position n'a pas ete enregistree :", "The position was not saved:"}},
    {T::MovePlayed, {"Coup %1/%2 : %3 a joue %4 (%5)", "Move %1/%2: %3 played %4 (%5)"}},
    {T::EndOfGame, {"Fin de la partie (%1 coups)", "End of the game (%1 moves)"}},
    {T::OpenPicture, {"Lire la grille d'une &image...", "Read a board from a p&icture file..."}},
    {T::PastePicture, {"Coller une i&mage de grille", "Paste a board pic&ture"}},
    {T::PictureFilter,
     {"Images (*.png *.jpg *.jpeg *.bmp);;Tous les fichiers (*)",
      "Pictures (*.png *.jpg *.jpeg *.bmp);;All files (*)"}},
    {T::RefusedPicture,
     {"La grille de l'image %1 n'a pas ete lue, la grille n'a pas change :",
      "No board was read from the picture %1, the board has not changed:"}},
    {T::RefusedClipboardPicture,
     {"La grille de l'image du presse-papiers n'a pas ete lue, la grille n'a pas change :",
      "No board was read from the picture on the clipboard, the board has not changed:"}},
    {T::RefusedDroppedPicture,
     {"La grille de l'image deposee n'a pas ete lue, la grille n'a pas change :",
      "No board was read from the dropped picture, the board has not changed:"}},
    {T::NoClipboardPicture,
     {"Le presse-papiers ne contient pas d'image.", "The clipboard holds no picture."}},
    {T::PictureNotReadable,
     {"ce n'est pas une image PNG, JPEG ou BMP lisible (fichier abime ou d'un autre format).",
      "this is not a readable PNG, JPEG or BMP picture (a damaged file, or another format)."}},
    {T::PictureTooLarge,
     {"l'image est trop grande (plus de 40 millions de points, ou un cote de plus de 16000).",
      "the picture is too large (more than 40 million pixels, or a side longer than 16000)."}},
    {T::PictureWithoutBoard,
     {"aucune grille de 15 x 15 cases n'a ete trouvee dans l'image.",
      "no board of 15 x 15 squares was found in the picture."}},
}};

using C = PictureTextId;
constexpr std::array<TextRow<PictureTextId>, 5> PictureRows{{
    {C::Caption, {"Grille lue dans une image", "Board read from a picture"}},
    {C::Hint,
     {"Les cases en orange sont douteuses. Pour corriger une case, cliquez-la et tapez sa "
      "lettre (minuscule : un joker ; espace, Suppr ou point : case vide).",
      "Orange squares are uncertain. To correct a square, click it and type its letter (lower "
      "case: a blank; space, Delete or full stop: an empty square)."}},
    {C::Rack, {"Chevalet :", "Rack:"}},
    {C::Accept, {"Accepter", "Accept"}},
    {C::Cancel, {"Annuler", "Cancel"}},
}};

// Each table is indexed by its ids: row i must hold id i.
template <typename Id, std::size_t N>
constexpr bool InIdOrder(const std::array<TextRow<Id>, N>& rows) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(rows[i].id) != i) return false;
    }
    return true;
}
static_assert(InIdOrder(BoardRows));
static_assert(InIdOrder(PreferencesRows));
static_assert(InIdOrder(AboutRows));
static_assert(InIdOrder(BreakdownRows));
static_assert(InIdOrder(ViewRows));
static_assert(InIdOrder(UnseenRows));
static_assert(InIdOrder(PositionRows));
static_assert(InIdOrder(PictureRows));

template <typename Id, std::size_t N>
std::string_view Lookup(const std::array<TextRow<Id>, N>& rows, Id id, std::uint8_t flag) {
    return rows.at(static_cast<std::size_t>(id)).text.In(flag);
}

}  // namespace

std::span<const TextRow<BoardTextId>> BoardWindowTable() {
    return BoardRows;
}
std::span<const TextRow<PreferencesTextId>> PreferencesTable() {
    return PreferencesRows;
}
std::span<const TextRow<AboutTextId>> AboutTable() {
    return AboutRows;
}

std::span<const TextRow<BreakdownTextId>> BreakdownTable() {
    return BreakdownRows;
}

std::span<const TextRow<ViewTextId>> ViewMenuTable() {
    return ViewRows;
}
std::span<const TextRow<UnseenTextId>> UnseenTable() {
    return UnseenRows;
}
std::span<const TextRow<PositionTextId>> PositionTable() {
    return PositionRows;
}
std::span<const TextRow<PictureTextId>> PictureTable() {
    return PictureRows;
}

std::string_view BoardText(BoardTextId id, std::uint8_t languageFlag) {
    return Lookup(BoardRows, id, languageFlag);
}
std::string_view PreferencesText(PreferencesTextId id, std::uint8_t languageFlag) {
    return Lookup(PreferencesRows, id, languageFlag);
}
std::string_view AboutText(AboutTextId id, std::uint8_t languageFlag) {
    return Lookup(AboutRows, id, languageFlag);
}
std::string_view BreakdownText(BreakdownTextId id, std::uint8_t languageFlag) {
    return Lookup(BreakdownRows, id, languageFlag);
}
std::string_view UnseenText(UnseenTextId id, std::uint8_t languageFlag) {
    return Lookup(UnseenRows, id, languageFlag);
}

std::string_view PositionText(PositionTextId id, std::uint8_t languageFlag) {
    return Lookup(PositionRows, id, languageFlag);
}
std::string_view PictureText(PictureTextId id, std::uint8_t languageFlag) {
    return Lookup(PictureRows, id, languageFlag);
}

}  // namespace zelor
