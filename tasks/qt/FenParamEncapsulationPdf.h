#pragma once
// "Paramètres d'encapsulation du fichier PDF dans un champ": where an edition task stores its PDF
// (a table, its embedded-file field and companions, the record to update or the fields of a new
// record, the standard list to refresh). The values are written back on OK only.
#include <array>

#include "platform/qt/DialogueBase.h"
#include "tasks/ParametresAppel.h"

class QComboBox;
class QLabel;
class QScrollArea;
class TGroupeRadio;
class TtplBlocQRB;

class TFenParamEncapsulationPdf : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenParamEncapsulationPdf(QWidget* proprietaire, TParamEncapsulationPdf& valeurs, bool tacheEdition,
                              TtplBlocQRB* blocAppelant);

    void grpTypeMiseAJourClick();
    void cboTableBDDChange();

    std::array<QComboBox*, TParamEncapsulationPdf::NombrePaires> cboChampInitialise{};
    std::array<QComboBox*, TParamEncapsulationPdf::NombrePaires> cboValeurInitialisee{};

protected:
    bool ValideOk() override;

private:
    void RemplitChamps();

    TParamEncapsulationPdf& valeurs_;
    QWidget* lblChampIdFiche = nullptr;
    QWidget* lblAttentionIdFiche = nullptr;
    QWidget* lblAutresChamps = nullptr;

    TGroupeRadio* grpTypeMiseAJour = nullptr;
    QComboBox* cboTableBDD = nullptr;
    QComboBox* cboChampBinaire = nullptr;
    QComboBox* cboChampNomFichier = nullptr;
    QComboBox* cboChampTailleFichier = nullptr;
    QComboBox* cboChampTypeFichier = nullptr;
    QComboBox* cboChampDateFichier = nullptr;
    QComboBox* cboChampIdFiche = nullptr;
    QComboBox* cboActualiseListeStandard = nullptr;
    QScrollArea* scbChampsInitialises = nullptr;
};
