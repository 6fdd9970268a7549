#pragma once
// What the dossier manager drives of the main window: its named panels, buttons and menu items,
// the wait window, the source memo, the processing-step editors, and the design windows it
// builds on the page of the structure view. An installed service
// (plat::Service<TServicesGestionnaire>()); the Qt side (designer/qt/GestionnaireFenetrePersoQt.h)
// implements it over the main window. By default nothing is shown and no window is made.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Peripherique.h"
#include "qrb/TypesTraitement.h"

class TFenetreIntegree;
class TStructureQRB;

// The main window's controls that the manager shows, hides or enables.
enum class ControleFenPrinc {
    PaletteModeFiche,
    PaletteTrtsNonVisuels,
    PaletteModeSource,
    Palette,
    PanneauVisuel,
    PanneauSource,
    PanneauDroit,
    LigneEtatStatut,
    btnEnregistreQRB,
    lblThemeVisualise,
    spbProprietesGenerales,
    spbListeLiens,
    spbAjoutTraitement,
    spbOrdreBlocs,
    spbAjoutClasseurOnglets,
    spbDelimiteurCreation,
    spbConteneurFlottant,
    sepListeLiens,
    sepAjoutTraitement,
    sepOrdreBlocs,
    sepAjoutClasseurOnglets,
    sepDelimiteurCreation,
    sepConteneurFlottant,
    sbpApercuNavigateur,
    sepApercuNavigateur,
    sbpApercuNavigateur2,
    sbpSepApercuNavigateur2,
    MenuDetectionAutomatiquePagesInit,
    MenuSelectionPageInit,
};
inline constexpr int NombreControlesFenPrinc = static_cast<int>(ControleFenPrinc::MenuSelectionPageInit) + 1;

// One processing-step editor embedded in the main window.
class TEditeurTraitement {
public:
    virtual ~TEditeurTraitement() = default;
    // Places the editor in the main window's central panel and shows it.
    virtual void Montre() {}
    virtual void Masque() {}
    // Fills the editor from the current document.
    virtual void ChargeTraitement() {}
    // Writes the editor's settings into the current document; false (after its own message)
    // when it refuses them.
    virtual bool SauveTraitement() { return true; }
};

class TServicesGestionnaire {
public:
    virtual ~TServicesGestionnaire() = default;

    // Main window.
    virtual void MontreControle(ControleFenPrinc /*controle*/, bool /*visible*/) {}
    virtual void ActiveControle(ControleFenPrinc /*controle*/, bool /*actif*/) {}
    // Caption of lblThemeVisualise (8-bit text).
    virtual void AfficheTheme(std::string_view /*theme*/) {}
    // Wait window with a title (8-bit text); -1 stays until hidden.
    virtual void AfficheAttente(const std::string& /*titre*/, int /*duree*/) {}
    virtual void MasqueAttente() {}
    // Closes the duplicate-identifier window and the source memo's find and replace dialogs.
    virtual void FermeFenetresAnnexes() {}

    // Source memo: its lines as UTF-8 texts, without line ends.
    virtual void RemplitSource(const std::vector<std::string>& /*lignesUtf8*/) {}
    virtual std::vector<std::string> DonneSource() const { return {}; }

    // The editor of that kind; null when the program has none.
    virtual TEditeurTraitement* DonneEditeur(GenreEditeurTraitement /*genre*/) { return nullptr; }

    // Parent form of the design windows: client width and drawing device.
    virtual int DonneLargeurClient() const { return 0; }
    virtual plat::ContextePeripherique DonneCanevas() const { return {}; }
    // A top-level design window on the page of the structure view, with movable edges; null
    // when none can be made. It is freed by `delete` through TFenetreIntegree.
    virtual TFenetreIntegree* CreeFenetre(int /*gauche*/, int /*haut*/, int /*largeur*/, int /*hauteur*/)
    {
        return nullptr;
    }
    // Rebuilds the structure view of the document (header panels and design windows).
    virtual void ConstruitVue(TStructureQRB& /*document*/) {}
    // Scrolls the page back to its top left corner.
    virtual void DefileOrigine() {}
};
