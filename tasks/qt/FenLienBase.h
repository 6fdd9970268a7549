#pragma once
// The frame of every task editor: the key field, OK, Annuler and Supprimer, Escape, the one-shot
// enabling of sub-dialog buttons, and the formula fields.
//
// OK runs, in order: the key read (empty: "Nom clé obligatoire"), sanitised, the kind's own
// checks (VerifieParametres), the key checked against the other tasks, the rename question, the
// key handed to the receiver, the block found or created, NomCle and Type written, then the
// kind's parameters (EcritParametres). A refusal keeps the dialog open with nothing written.
// Supprimer deletes the task of the typed key after the question and closes with OK.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/qt/DialogueBase.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QBoxLayout;
class QVBoxLayout;
class TtplBlocQRB;

class TFenLienBase : public plat::TDialogueBase {
    Q_OBJECT
public:
    // ActiveApresDelai for any dialog of a task: the started timer, named "Timer".
    static QTimer* ActiveWidgetsApresDelai(QWidget* dialogue, std::initializer_list<QWidget*> widgets);

protected:
    // `cle`: the task opened (null for a new one); `recepteur` (may be null) receives the key on OK.
    TFenLienBase(QWidget* proprietaire, const std::string* cle, std::string* recepteur, std::string_view titre,
                 std::string_view motType);

    // The block of the task opened (lookup only); null for a new task or one that is gone.
    TtplBlocQRB* BlocExistant() const;
    const std::string& AncienneCle() const { return ancienneCle_; }
    // The editor's body, between the key and the buttons.
    QVBoxLayout* Corps() const { return corps_; }
    // Disables the widgets and enables them on the first tick of a 200 ms timer.
    void ActiveApresDelai(std::initializer_list<QWidget*> widgets);
    // Opens the formula editor on a copy of `formule` with the value zones of the current QRB (of
    // input screens only when asked; sorted unless told otherwise) and the context block; the
    // formula is replaced on OK, and true returned.
    bool EditeFormule(std::string& formule, bool saisiesSeulement, bool trie = true, TtplBlocQRB* contexte = nullptr);
    // A formula field in the body (or in `disposition`): its button beside a read-only memo that
    // shows `*formule`; the button edits the formula (see EditeFormule) and refreshes the memo.
    QPushButton* AjouteChampFormule(std::string_view libelle, const char* nomBouton, const char* nomMemo,
                                    std::string* formule, bool saisiesSeulement, QBoxLayout* disposition = nullptr);
    // Writes Type before NomCle in a new block.
    void EcritTypeDabord() { typeDabord_ = true; }
    // The Type word written on OK, when the kind decides it at OK.
    void FixeMotType(std::string_view motType) { motType_ = motType; }

    // The kind's checks on the sanitised key and its fields (each refusal told); true to go on.
    virtual bool VerifieParametres(const std::string& /*cle*/) { return true; }
    // The kind's parameters, after NomCle and Type.
    virtual void EcritParametres(TtplBlocQRB& /*bloc*/) {}
    // After Supprimer removed the task, before the dialog closes.
    virtual void ApresSuppression() {}

    bool ValideOk() override;

    QLineEdit* edtNomCle = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
    QPushButton* btnSupprimerLien = nullptr;
    QTimer* Timer = nullptr;

private:
    void btnSupprimerLienClick();

    std::string motType_;
    std::string ancienneCle_;
    std::string* recepteur_;
    bool typeDabord_ = false;
    QVBoxLayout* corps_ = nullptr;
};

