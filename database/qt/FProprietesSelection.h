#pragma once
// The two line dialogs of a default query: "Propriétés sélection" on one selection line
// (TStructTmpFiltre) and the sort-line dialog on one sort line (TStructTmpTri). Each changes its
// record only on OK.
#include <QTimer>
#include <string>

#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TListeStrings;
class TStructTmpFiltre;
class TStructTmpTri;
class TtplBlocQRB;

class TFenProprietesSelection : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `zonesOffertes`: the formula editor of the criterion is offered the document's screen zones.
    TFenProprietesSelection(QWidget* proprietaire, TStructTmpFiltre* filtre, const std::string& tables,
                            bool zonesOffertes, const TtplBlocQRB* bloc);

    void TimerTimer();
    void btnCritereDefautClick();
    void btnOKClick();

    const std::string& Formule() const { return formule_; }

    QTimer Timer;

private:
    TStructTmpFiltre* filtre_;
    std::string formule_;
    bool zonesOffertes_;

    // The controls, each named after its field.
    QComboBox* cboChamps = nullptr;
    QCheckBox* cacNomColonneFixe = nullptr;
    QComboBox* cboOperateurRelationnel = nullptr;
    QCheckBox* cacOperateurRelationnelFixe = nullptr;
    QPlainTextEdit* memoCritereDefaut = nullptr;
    QPushButton* btnCritereDefaut = nullptr;
    QCheckBox* cacCritereFixe = nullptr;
    QComboBox* cboOperateurLogique = nullptr;
    QCheckBox* cacOperateurLogiqueFixe = nullptr;
    QCheckBox* cacParentheseOuvrante = nullptr;
    QCheckBox* cacParentheseFermante = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};

class TFenProprietesTri : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `noms`: the columns offered instead of the tables' fields; the direction is then hidden.
    TFenProprietesTri(QWidget* proprietaire, TStructTmpTri* tri, const std::string& tables, const TtplBlocQRB* bloc,
                      const TListeStrings* noms = nullptr);

    void btnOKClick();

private:
    TStructTmpTri* tri_;

    // The controls, each named after its field.
    QComboBox* cboChamps = nullptr;
    QLabel* lblSensTri = nullptr;
    QComboBox* cboSensTri = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};

extern TFenProprietesSelection* FenProprietesSelection;
extern TFenProprietesTri* FenProprietesTri;
