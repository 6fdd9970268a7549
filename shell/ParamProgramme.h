#pragma once
// The builder's own settings file (VantorTool-builder.ini next to the program) and the dossier
// list of the local web application (dossiers.conf in its base folder). Nothing is cached:
// every read goes to the file and every change is written at once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// The settings file in the program folder.
std::string CheminFichierParametres();
// A key of [Configuration] ("" when missing) and its writing.
std::string LitParametre(std::string_view fichier, std::string_view cle);
bool EcritParametre(std::string_view fichier, std::string_view cle, std::string_view valeur);

// The folder without one final separator ("\" or "/"); a lone "/" is kept.
std::string SansSeparateurFinal(std::string_view repertoire);
// `repertoire` + separator (when it does not end with one) + `suite`.
std::string JointChemin(std::string_view repertoire, std::string_view suite);

// One entry "name;folder" of the dossier list. The folder (second part) has every "/" turned
// into "\" and one leading "\" dropped; empty means the base folder itself.
struct TEntreeDossier {
    std::string nom;
    std::string repertoire;
};
TEntreeDossier AnalyseEntreeDossier(std::string_view entree);
// The dossier's folder below the base folder (the base folder for an empty part).
std::string RepertoireDossier(std::string_view repBase, std::string_view repertoire);
// "VantorTool Builder - name (folder)".
std::string TitreDossier(std::string_view nom, std::string_view repertoire);

// What the settings and dossiers.conf give at start or after the preferences.
struct TConfiguration {
    enum class Etat { Ok, RepBaseAbsent, DossiersConfAbsent };
    Etat etat = Etat::Ok;
    std::string repBase;               // read in every state
    std::string lecteurPdf;            // read in every state
    std::vector<std::string> listeDossiers;
    int numeroDossierCourant = -1;
    // Set when DossierCourant names a non-empty entry; otherwise the base folder is opened as
    // the dossier and the caller keeps the name and caption it had.
    std::optional<TEntreeDossier> dossierCourant;
    std::string titre;
    std::string repDossier;            // folder of the dossier to open
};
// Reads ReaderPdf and RepApplicationBralotix, checks the base folder and its dossiers.conf
// (their messages are shown here), reads DossierCourant and the Dossier%d entries (up to the
// first empty one) and works out the dossier to open.
TConfiguration ChargeConfiguration(std::string_view fichierParametres);

// Switching to the dossier `nom` of the list.
struct TChangementDossier {
    int numero = -1;                   // new current number (the old one when nothing changes)
    bool change = false;               // another entry was chosen: DossierCourant was written
    bool ecrit = false;                // ... and dossiers.conf could be saved
    std::string titre;                 // new caption, when the name was found
    bool ouvre = false;                // a new dossier manager is to be built (folder not empty)
    std::string repDossier;            // its folder
};
// With `ajout`, "nom;repertoire" is first appended to the list. The first entry whose name is
// `nom` (exact comparison) becomes current when it is not the current one.
TChangementDossier ChangeDossier(std::vector<std::string>& listeDossiers, int numeroCourant,
                                 std::string_view repBase, std::string_view nom, bool ajout = false,
                                 std::string_view repertoire = {});

// Preferences: the three values, all written on OK.
struct TPreferences {
    std::string repBase;
    std::string editeurAssocie;
    std::string lecteurPdf;
};
bool EcritPreferences(std::string_view fichier, const TPreferences& preferences);

// Panel layout of one dossier's section: type filter (0 when missing or not a number) and the
// panel widths (none when missing or not a number).
struct TDispositionPanneaux {
    int filtrage = 0;
    std::optional<int> largeurGauche;
    std::optional<int> largeurDroit;
};
TDispositionPanneaux LitDispositionPanneaux(std::string_view fichier, std::string_view nomDossier);
// The width of the left (gauche) or right panel; nothing without a dossier name.
bool EcritLargeurPanneau(std::string_view fichier, std::string_view nomDossier, bool gauche, int largeur);

// Start-up tips are shown when AstucesCachees is empty or "0".
bool AstucesAffichees(std::string_view fichierParametres);

} // namespace shell
