#pragma once
// The entry to the open dossier's themes: shows the theme in use, opens the theme editor on the
// desktop/tablet or the smartphone theme (making the smartphone theme from the program's model
// the first time), installs a theme archive of the program's Themes folder and saves the
// dossier's themes as a named archive. Run modally by the main window.
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"
#include "themes/ArchiveTheme.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TServicesFenPrinc;

class TFenChoixThemeAModifier : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `fenPrinc`: the main window's wait window and open QRB, which the buttons drive.
    TFenChoixThemeAModifier(QWidget* proprietaire, TServicesFenPrinc& fenPrinc);

    // Fills cboThemesDisponibles (an empty first entry, then the archives by name); true when
    // at least one archive was found.
    bool RemplitListeArchives();

    void btnOKClick();
    void btnInstallerThemeClick();
    void btnNouveauModeleClick();
    void cacInstallerNouveauThemeClick();

    // 0: desktop and tablet theme, 1: smartphone theme.
    int ChoixTheme() const;

    std::string NomThemeCourant;

private:
    void AfficheThemeEnCours();
    std::string RepSysteme() const;

    TServicesFenPrinc& fenPrinc_;
    std::vector<ArchiveThemeTrouvee> archives_;   // parallel to the list's entries after the first

    // The controls, each named after its field.
    QLabel* lblThemeEnCours = nullptr;
    QGroupBox* grpChoixTheme = nullptr;
    QRadioButton* radThemeBureau = nullptr;
    QRadioButton* radThemeMobile = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnNouveauModele = nullptr;
    QPushButton* btnAnnuler = nullptr;
    QCheckBox* cacInstallerNouveauTheme = nullptr;
    QLabel* lblThemesDisponibles = nullptr;
    QComboBox* cboThemesDisponibles = nullptr;
    QPushButton* btnInstallerTheme = nullptr;
    QLabel* lblThemesDisponibles2 = nullptr;
};
