#pragma once
// What the main window's QRB file commands decide without widgets: the model kind of a new
// QRB, the complete-QRB models of a kind, the path written by "save as", the processing steps'
// keys that a copy drops, and the command line that hands a file to the external editor.
#include <span>
#include <string>
#include <string_view>

class TListeStrings;
class TStructureQRB;

namespace shell {

// One entry of the new-QRB kind chooser: its caption, the code it gives back and the model kind
// (file extension of the complete-QRB models) that the main window looks for.
struct TGenreNouveauQRB {
    std::string_view libelle;
    int code;
    std::string_view genre;
};
// The entries in the order of the chooser's list.
std::span<const TGenreNouveauQRB> GenresNouveauQRB();
// Model kind of a code of the chooser; empty for a code it does not give.
std::string_view GenreModeleNouveauQRB(int code);

// Appends the full paths of the complete-QRB models of the kind found below the program's
// "Modeles\Systeme\QRBs complets" and "Modeles\Prive\QRBs complets" (sub-folders included),
// then sorts the whole list byte-wise.
void ListeModelesQRBComplets(TListeStrings& liste, std::string_view genre);
// A model's display name: its file name without folder and extension.
std::string NomAfficheModele(std::string_view chemin);

// The file that "save as" writes for the chosen one: the chosen folder, then the chosen name
// without its extension, normalised as a file name, followed by ".qrb".
std::string CheminEnregistrerSous(std::string_view choisi);
// Whether two paths name the same file regardless of letter case ("\" and "/" alike).
bool MemeCheminSansCasse(std::string_view a, std::string_view b);
// A page kind that a processing-step editor shows (agenda, planning, export, import, scanner,
// cube).
bool EstPageEditeurTraitement(int typePage);
// Deletes the first NomCle of the tpl_config of every tpl_traitement (tab books included), so
// that a copy of processing steps does not share their keys.
void RetireNomClesTraitements(TStructureQRB& document);

// The command line that starts the editor on the file, each quoted so that the line splits
// back into exactly these two words (plat::DecoupeLigneCommande).
std::string LigneCommandeEditeur(std::string_view editeur, std::string_view fichier);

} // namespace shell
