#pragma once
// "Propriétés boîte combo": creates, edits, renames and deletes one combo list (a tpl_combo
// block of an owner block); "Valeur fixe": one stored and displayed value of a fixed list.
#include <string>

#include "database/ComboQRB.h"
#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;
class TGroupeRadio;
class TtplBlocQRB;

class TFenValeurFixe : public plat::TDialogueBase {
    Q_OBJECT
public:
    // Both texts are the caller's, written on OK. A value the list text cannot hold is refused.
    TFenValeurFixe(QWidget* proprietaire, std::string* stockee, std::string* affichee);

protected:
    bool ValideOk() override;

private:
    std::string* stockee_;
    std::string* affichee_;

    // The controls, each named after its field.
    QLineEdit* edtValeurStockee;
    QLineEdit* edtValeurAffichee;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

class TFenProprietesCombo : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `nom`: the list to edit, null for a new one; `retour`: receives the saved name (may be null).
    TFenProprietesCombo(QWidget* proprietaire, TtplBlocQRB* proprietaireBloc, const std::string* nom,
                        std::string* retour);

    // Refills the three column lists for the chosen table; nothing when none is chosen.
    void RemplitColonnes();
    // Chooses `table` (case-insensitive) and refills the column lists.
    void ChoisitTable(const std::string& table);
    QPushButton* BoutonOK() const { return btnOK; }

protected:
    bool ValideOk() override;

private:
    void Charge(const TParamCombo& c);
    void DisposeType();
    void DisposeRequete();
    void EditeValeur(bool nouvelle);
    void btnSupprimerTriClick();
    void btnFiltreFixeSQLClick();
    void btnSupprimerComboClick();
    TParamCombo Lit() const;

    TtplBlocQRB* bloc_;
    std::string* retour_;
    std::string nomInitial_;
    std::string filtre_;

    // The controls, each named after its field.
    QLineEdit* edtNomCle;
    QCheckBox* cacValeurVideOk;
    TGroupeRadio* grpTypeCombo;
    QComboBox* cboTableBDD;
    QComboBox* cboColonneStockage;
    QComboBox* cboColonneAffichee;
    TGroupeRadio* grpTri;
    QComboBox* cboColonneTri;
    QPushButton* btnFiltreFixeSQL;
    QCheckBox* cacDedoublonnageEnregOk;
    QCheckBox* cacParametresRequete;
    QLineEdit* edtTitreFenetreCombo;
    QLineEdit* edtLargeurFenetre;
    QLineEdit* edtHauteurFenetre;
    QTreeWidget* lstListeValeursFixes;
    QPushButton* btnAjouterTri;
    QPushButton* btnModifierTri;
    QPushButton* btnSupprimerTri;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
    QPushButton* btnSupprimerCombo;
    QWidget* PanneauBDD;
    QWidget* PanneauValeursFixes;
    QWidget* PanneauRequete;
};

extern TFenProprietesCombo* FenProprietesCombo;
extern TFenValeurFixe* FenValeurFixe;
