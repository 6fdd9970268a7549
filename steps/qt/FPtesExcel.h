#pragma once
// "Propriétés pour Excel": the Excel presentation of an export step, one row per section (title,
// header, body, break levels 1 to 8, foot) with its switch, border, font, background colour,
// formulas and sort direction. It edits the caller's working copy in place: fonts, colours
// and formulas at once, the boxes and sort groups at OK; the caller keeps or drops the copy.
#include <array>
#include <string>

#include "base/ListeTabStrings.h"
#include "platform/qt/DialogueBase.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QPushButton;
class TDialogueCouleurSysteme;
class TStructureExcel;

class TFenPtesExcel : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `tables`: the export's ";"-separated tables, whose fields the break formulas offer;
    // `couleurSysteme` opens the system colour dialog of the font and colour dialogs.
    TFenPtesExcel(QWidget* proprietaire, TStructureExcel* parametres, const std::string& tables,
                  TDialogueCouleurSysteme& couleurSysteme);

    void ActualiseTitre();
    void ActualiseEntete();
    void ActualiseRuptures();
    void ActualisePied();

    QCheckBox *cacTitreOk, *cacBordureTitre;
    QPushButton *btnPoliceTexteTitre, *btnCouleurFondTitre, *btnTitre;
    QCheckBox *cacEnteteOk, *cacBordureEntete;
    QPushButton *btnPoliceTexteEntete, *btnCouleurFondEntete;
    QCheckBox *AdvOfficeCheckBox1, *cacBordureCorps;
    QPushButton *btnPoliceTexteCorps, *btnCouleurFondCorps;
    // Index 0 is break level 1 (cacRuptureOk, btnRupture…), index n-1 level n (cacRupture<n>Ok…).
    std::array<QCheckBox*, 8> cacRupture{}, cacBordureRupture{};
    std::array<QPushButton*, 8> btnPoliceTexteRupture{}, btnCouleurFondRupture{}, btnRupture{}, btnValeurAffichee{};
    std::array<QGroupBox*, 8> grpTriRupture{};
    std::array<QButtonGroup*, 8> boutonsTriRupture{};
    QCheckBox *cacPiedOk, *cacBordurePied;
    QPushButton *btnPoliceTextePied, *btnCouleurFondPied;
    QPushButton *btnOK, *btnAnnuler;

    TStructureExcel* Parametres;
    TListeTabStrings Champs;

protected:
    bool ValideOk() override;

private:
    // One row: section box, border box, font and colour buttons bound to their members.
    void Ligne(QGridLayout* g, int ligne, QCheckBox*& section, const char* nomSection, std::string_view titre,
               QCheckBox*& bordure, const char* nomBordure, QPushButton*& police, const char* nomPolice,
               QPushButton*& couleur, const char* nomCouleur, std::string& membrePolice, std::string& membreCouleur);
    void LigneRupture(QGridLayout* g, int niveau);
    void Remplit();
    // Font, colour and formula editors on a member, changed only on OK.
    void EditePolice(std::string& membre);
    void EditeCouleur(std::string& membre);
    void EditeFormule(std::string& membre, const TListeTabStrings* champs);

    TDialogueCouleurSysteme& couleurSysteme_;

    // The controls, each named after its field.
    QCheckBox* cacUneFeuilleParRupture;
};
