#pragma once
// The dossier's configuration files that the builder edits as plain text without reading
// them (the Google calendar and Gmail links, the direct access through an outside URL): their
// paths, their creation from the models next to the program, and the text as the editor
// loads and saves it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

enum class TFichierConfig { GoogleCalendrier, GoogleGmail, AccesDirect };

// The file in the dossier folder, its model in the program folder, the companion copied with
// it when it is created (empty when none) and the editor's caption.
struct TDescriptionFichierConfig {
    std::string_view fichier;
    std::string_view modele;
    std::string_view compagnon;
    std::string_view modeleCompagnon;
    std::string_view titre;
};
const TDescriptionFichierConfig& DescriptionFichierConfig(TFichierConfig fichier);

// `repDossier` + the file's path inside the dossier.
std::string CheminFichierConfig(std::string_view repDossier, TFichierConfig fichier);
// When the dossier's file is missing, creates its folder and copies its model (and the
// companion's) from the program folder; an existing file is never replaced. Returns the
// file's path. A missing model leaves the file missing.
std::string PrepareFichierConfig(std::string_view repDossier, std::string_view repProgramme, TFichierConfig fichier);

// Tab width of the editor: a loaded tab becomes that many spaces.
inline constexpr int LargeurTabulation = 4;
// The text shown by the editor: the file's lines (CR LF, CR or LF) joined by "\n", each tab
// turned into spaces.
std::string TexteEditeur(std::string_view contenu);
// The bytes saved from the editor's text: each line without its trailing blanks, its tabs
// turned into spaces, and followed by CR LF.
std::string ContenuFichierConfig(std::string_view texte);

// Highlighting of the editor: ";" starts a comment up to the end of its line, "/*" and "*/"
// enclose a comment over any lines, "{" and "}" are block delimiters.
enum class TStyleFichierConfig : unsigned char { Defaut, Commentaire, Bloc };
// One style per byte of the text.
std::vector<TStyleFichierConfig> StylesFichierConfig(std::string_view texte);

} // namespace shell
