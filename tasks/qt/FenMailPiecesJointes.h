#pragma once
// Where an e-mail task takes its attachments: files named by a formula below a work folder, or
// the records of a linked table. Edits the e-mail editor's eight texts, written back only on OK.
#include <string>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TGroupeRadio;
class TListeTabStrings;
struct TPiecesJointesMail;

class TFenMailPiecesJointes : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `valeurs`: the caller's texts; `zones`: the caller's (identifier, type label) rows, borrowed.
    TFenMailPiecesJointes(QWidget* proprietaire, TPiecesJointesMail* valeurs, const TListeTabStrings* zones);

protected:
    bool ValideOk() override;

private:
    void RemplitChamps();
    void AffichePanneaux();
    void btnPiecesJointesClick();

    TPiecesJointesMail* valeurs_;
    const TListeTabStrings* zones_;
    std::string formule_;

    TGroupeRadio* grpLocalisationPJ = nullptr;
    QWidget* panneauFormulaire = nullptr;
    QWidget* PanneauTable = nullptr;
    QComboBox* cboRepertoireBase = nullptr;
    QPushButton* btnPiecesJointes = nullptr;
    QPlainTextEdit* memPiecesJointes = nullptr;
    QComboBox* cboTableBDD = nullptr;
    QComboBox* cboCleRecherche = nullptr;
    QComboBox* cboChampRecherche = nullptr;
    QComboBox* cboChampBinaire = nullptr;
    QComboBox* cboChampNomFichier = nullptr;
};
