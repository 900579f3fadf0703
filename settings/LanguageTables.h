// The French and English texts of the three windows that speak both languages:
// the board window, the preferences window and the About window. Each table
// lists its items in the order the window writes them. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zelor {

// One text in both languages.
struct BilingualText {
    std::string_view french;
    std::string_view english;

    // LanguageFlag: 0 French, anything else English.
    constexpr std::string_view In(std::uint8_t languageFlag) const {
        return languageFlag == 0 ? french : english;
    }
};

// Board window items, in the order they are set. English1 carries the check
// mark in English and French1 in French (see LanguageMenuChecks).
enum class BoardTextId : std::uint8_t {
    Options1,
    Nouvellepartie1,
    Dictionnaire1,
    Language1,
    English1,
    French1,
    Prfrences1,
    Aide1,
    aide2,
    propos1,
    StringGrid1Hint,
    Label1,
    Label7,
    Label7Hint,
    Label5,
    ListBox1Hint,
    Button2,
    Button1,
};

// Preferences window items, in the order they are set. ComboBox1ShownNone is
// the default-list box's text when the word-list index is 4 (none) and only then.
enum class PreferencesTextId : std::uint8_t {
    Caption,
    Label1,
    Label2,
    Label3,
    ComboBox1FifthItem,
    ComboBox2FirstItem,
    ComboBox2SecondItem,
    ComboBox1ShownNone,
    ComboBox2Shown,
};

// About window items, in the order they are set.
enum class AboutTextId : std::uint8_t {
    Caption,
    Label2,
};

// The words of a score breakdown: the premium squares and the all-tiles bonus.
enum class BreakdownTextId : std::uint8_t {
    DoubleLetter,
    TripleLetter,
    DoubleWord,
    TripleWord,
    Bonus,
};

// The board window's view menu: zoom and the unseen-tiles window.
enum class ViewTextId : std::uint8_t {
    View1,
    ZoomIn1,
    ZoomOut1,
    ZoomReset1,
    UnseenTiles1,
};

// The unseen-tiles window.
enum class UnseenTextId : std::uint8_t {
    Caption,
    Total,
    Blank,
    Warning,
    NoList,
};

// The position menu of the board window and the messages of its commands.
// Texts holding %1, %2 ... are completed by the window.
enum class PositionTextId : std::uint8_t {
    Menu,
    Open,
    SaveCgp,
    SaveBoardText,
    Copy,
    Paste,
    Undo,
    Redo,
    FirstMove,
    PreviousMove,
    NextMove,
    LastMove,
    FileFilter,
    CgpFilter,
    BoardTextFilter,
    RefusedTitle,
    RefusedFile,
    RefusedClipboard,
    NoClipboardText,
    SaveFailed,
    MovePlayed,
    EndOfGame,
    // Reading the board from a picture: the two commands, the file filter,
    // the headings of a refusal and its reasons.
    OpenPicture,
    PastePicture,
    PictureFilter,
    RefusedPicture,
    RefusedClipboardPicture,
    RefusedDroppedPicture,
    NoClipboardPicture,
    PictureNotReadable,
    PictureTooLarge,
    PictureWithoutBoard,
};

// The window that shows a board read from a picture before it replaces the board.
enum class PictureTextId : std::uint8_t {
    Caption,
    Hint,
    Rack,
    Accept,
    Cancel,
};

template <typename Id>
struct TextRow {
    Id id;
    BilingualText text;
};

// The whole tables, in order, for windows that write every row.
std::span<const TextRow<BoardTextId>> BoardWindowTable();
std::span<const TextRow<PreferencesTextId>> PreferencesTable();
std::span<const TextRow<AboutTextId>> AboutTable();
std::span<const TextRow<BreakdownTextId>> BreakdownTable();
std::span<const TextRow<ViewTextId>> ViewMenuTable();
std::span<const TextRow<UnseenTextId>> UnseenTable();
std::span<const TextRow<PositionTextId>> PositionTable();
std::span<const TextRow<PictureTextId>> PictureTable();

// One item in the language of the flag.
std::string_view BoardText(BoardTextId id, std::uint8_t languageFlag);
std::string_view PreferencesText(PreferencesTextId id, std::uint8_t languageFlag);
std::string_view AboutText(AboutTextId id, std::uint8_t languageFlag);
std::string_view BreakdownText(BreakdownTextId id, std::uint8_t languageFlag);
std::string_view UnseenText(UnseenTextId id, std::uint8_t languageFlag);
std::string_view PositionText(PositionTextId id, std::uint8_t languageFlag);
std::string_view PictureText(PictureTextId id, std::uint8_t languageFlag);

// Check marks of the language menu: English1 in English, French1 in French.
struct LanguageChecks {
    bool english1;
    bool french1;
};
constexpr LanguageChecks LanguageMenuChecks(std::uint8_t languageFlag) {
    return {languageFlag != 0, languageFlag == 0};
}

// The board window program's answer to --help on the command line.
inline constexpr BilingualText BoardProgramHelp{
    "Utilisation : zelor [--version | --help]\n"
    "Ouvre la fenetre du plateau de Zelor, l'assistant des joueurs de Motabule.\n"
    "Les listes de mots, les images et les pages d'aide sont lues dans le dossier de\n"
    "l'utilisateur ($ZELOR_HOME, sinon $XDG_DATA_HOME/zelor), puis dans zelor/ sous\n"
    "chaque dossier de $XDG_DATA_DIRS.\n"
    "  --version  affiche la version et s'arrete\n"
    "  --help     affiche cette aide et s'arrete\n",
    "Usage: zelor [--version | --help]\n"
    "Opens the board window of Zelor, the assistant for players of Motabule.\n"
    "Word lists, images and help pages are read from the user's folder ($ZELOR_HOME,\n"
    "else $XDG_DATA_HOME/zelor), then from zelor/ under each folder of $XDG_DATA_DIRS.\n"
    "  --version  print the version and exit\n"
    "  --help     print this help and exit\n",
};

}  // namespace zelor
