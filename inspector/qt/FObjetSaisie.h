#pragma once
// "Zone de saisie": one input object of a quick-entry form, edited in place on OK. Its tables
// come from the table chooser, its filter from the filter builder and its three formulas from
// the formula editor (the inspector's registered editors).
#include <array>
#include <string>

#include "inspector/ObjetSaisie.h"
#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class TFenObjetSaisie : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenObjetSaisie(QWidget* proprietaire, TObjetSaisie* objet);

    // Telephony mode: the call's values are offered to the formulas and the filter. Set by the
    // caller after construction.
    bool ModeCTI = false;

    std::array<QComboBox*, 4> cboColonnes;
    std::array<QComboBox*, 4> cboTris;

protected:
    bool ValideOk() override;

private:
    void Construit();
    void Charge();
    bool SourceDue() const;
    bool EstCombo() const;
    std::string TablesSources() const;
    void AffichePanneaux(bool visibles);
    void DisposePanneau(bool combo);
    void RemplitColonnes();
    void SelectionneColonneTri(int n, const std::string& item);
    void cboTypeChange();
    void cacTableAideClick();
    void btnTablesCibleesClick();
    void btnFiltreFixeClick();
    void EditeFormule(std::string& formule, QPlainTextEdit* memo);

    QLabel* lblTableBDD;
    TObjetSaisie* objet_;
    std::string filtre_;
    std::string initialisation_;
    std::string cacheSi_;
    std::string inhibeSi_;

    // The controls, each named after its field.
    QComboBox* cboType;
    QLineEdit* edtNomCle;
    QLineEdit* edtLibelle;
    QCheckBox* cacObligatoire;
    QCheckBox* cacTableAide;
    QGroupBox* panelCombo;
    QWidget* panelZonesSupplementaires;
    QComboBox* cboTableBDD;
    QPushButton* btnTablesCiblees;
    QLineEdit* edtTables;
    QComboBox* cboColonneStockage;
    QPushButton* btnFiltreFixe;
    QCheckBox* cacValeurVide;
    QPushButton* btnValeurInitialisation;
    QPushButton* btnCacherSi;
    QPushButton* btnInhibeSi;
    QPlainTextEdit* memoValeurInitialisation;
    QPlainTextEdit* memoCacherSi;
    QPlainTextEdit* memoInhibeSi;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};
