#pragma once
// The one file-dialog service: every file or folder the user picks in a dialog goes through it.
// Paths and texts are 8-bit program text (platform/Fichiers.h): the folder and the name proposed
// in the program's form ("\" allowed), the path chosen as the system gives it back.
#include <optional>
#include <string>
#include <vector>

namespace plat {

enum class GenreDialogueFichier {
    Ouvrir,        // an existing file
    Enregistrer,   // a file name, existing or not
    Dossier        // an existing folder (folders only shown)
};

// What a dialog asks: its kind, owner and presentation.
struct DemandeFichier {
    GenreDialogueFichier genre = GenreDialogueFichier::Ouvrir;
    void* fenetre = nullptr;            // owner window (a QWidget* in the GUI); none when null
    std::string titre;                  // empty: the dialog's own title
    std::string repertoire;             // folder shown first; empty: the current one
    std::string fichier;                // name proposed in it; empty: none
    std::vector<std::string> filtres;   // "Libellé (*.a *.b)", in order; none: every file
    std::string nom;                    // the dialog's object name
    bool dialogueSysteme = false;       // the desktop's own dialog may stand in
    bool confirmeRemplacement = true;   // Enregistrer: asks before an existing file is chosen
    bool detailsFiltres = true;         // the filters' patterns shown after their labels
};

// Installed service (platform/Services.h). The default shows nothing and answers Cancel.
class ServiceDialoguesFichiers {
public:
    virtual ~ServiceDialoguesFichiers() = default;
    // The path chosen, nothing when the user cancels.
    virtual std::optional<std::string> Choisit(const DemandeFichier& /*demande*/) { return std::nullopt; }
};

// Asks the installed service.
std::optional<std::string> ChoisitFichier(const DemandeFichier& demande);

} // namespace plat
