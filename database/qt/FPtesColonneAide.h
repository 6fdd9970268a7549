#pragma once
// "Propriétés colonne aide": one column of a table-based help table.
#include <string>

#include "database/AideQRB.h"
#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TGroupeRadio;

class TFenPtesColonneAide : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `colonne` is written on OK only; `liste` and `listee` serve the duplicate check (the listed
    // column is the one being modified, or the new one); `tableDestination`: the fields of that
    // table are offered as capture targets instead of the zones (empty: the zones).
    TFenPtesColonneAide(QWidget* proprietaire, TPtesColonneAide* colonne, const std::string& tables,
                        TtplBlocQRB* bloc, const TListeColonnesAide* liste, const TPtesColonneAide* listee,
                        const std::string& tableDestination);

protected:
    bool ValideOk() override;

private:
    void AfficheEncapsule();
    void AfficheFiltre();
    void btnValeurFiltreClick();

    TPtesColonneAide* colonne_;
    TtplBlocQRB* bloc_;
    const TListeColonnesAide* liste_;
    const TPtesColonneAide* listee_;
    std::string valeurFiltre_;
    bool pret_ = false;

    // The controls, each named after its field.
    QComboBox* cboColonneAide;
    QLabel* lblInfosEncapsule;
    QCheckBox* cacZoneCachee;
    TGroupeRadio* grpTri;
    QComboBox* cboZonesCapture;
    QComboBox* cboZonesCapture2;
    QCheckBox* cacFiltreUtilisateur;
    QPushButton* btnValeurFiltre;
    QPlainTextEdit* memValeurFiltre;
    QComboBox* cboOperateurRechercheRapide;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

extern TFenPtesColonneAide* FenPtesColonneAide;
