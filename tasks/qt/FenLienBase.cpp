/*
 * Builds the dialog frame shared by the task editors and runs the common part of confirming or
 * deleting a task. The constructor lays out the key field, an empty body and the button row; a
 * derived editor then fills the body and loads its fields from the block found under the opened
 * key. On OK the derived class checks its fields in one virtual method and writes them in a later
 * one, once the header has given it a block. Formula fields edit strings owned by the derived
 * class in place.
 */
#include "tasks/qt/FenLienBase.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <vector>

#include "base/Identifiants.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/StructTplLien.h"
#include "tasks/Textes.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tx = textes::taches;
} // namespace


// The opened key is copied, so `cle` need not outlive the call, while `recepteur` is kept as a
// pointer and must stay valid until the dialog closes.
TFenLienBase::TFenLienBase(QWidget* proprietaire, const std::string* cle, std::string* recepteur,
                           std::string_view titre, std::string_view motType)
    : TDialogueBase(proprietaire), motType_(motType), ancienneCle_(cle ? *cle : std::string()), recepteur_(recepteur)
{
    setWindowTitle(plat::VersQString(titre));
    edtNomCle = new QLineEdit(plat::VersQString(ancienneCle_), this);
    edtNomCle->setObjectName("edtNomCle");
    btnOK = BoutonTache(this, tx::Ok, "btnOK");
    btnOK->setDefault(true);
    btnAnnuler = BoutonTache(this, tx::Annuler, "btnAnnuler");
    btnSupprimerLien = BoutonTache(this, tx::Supprimer, "btnSupprimerLien");
    connect(btnOK, &QPushButton::clicked, this, &TFenLienBase::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenLienBase::reject);
    connect(btnSupprimerLien, &QPushButton::clicked, this, &TFenLienBase::btnSupprimerLienClick);

    auto* ligneCle = new QHBoxLayout;
    auto* lblNomCle = new QLabel(plat::VersQString(tx::NomCle), this);
    lblNomCle->setBuddy(edtNomCle);
    ligneCle->addWidget(lblNomCle);
    ligneCle->addWidget(edtNomCle, 1);
    corps_ = new QVBoxLayout;
    auto* boutons = plat::LigneBoutons({btnOK, btnAnnuler});
    boutons->insertWidget(0, btnSupprimerLien);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(ligneCle);
    disposition->addLayout(corps_, 1);
    disposition->addLayout(boutons);
}

TtplBlocQRB* TFenLienBase::BlocExistant() const
{
    return ancienneCle_.empty() ? nullptr : TrouveOuCreeLien(ancienneCle_, false);
}

void TFenLienBase::ActiveApresDelai(std::initializer_list<QWidget*> widgets)
{
    Timer = ActiveWidgetsApresDelai(this, widgets);
}

QTimer* TFenLienBase::ActiveWidgetsApresDelai(QWidget* dialogue, std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets)
        w->setEnabled(false);
    auto* minuterie = new QTimer(dialogue);
    minuterie->setObjectName("Timer");
    minuterie->setSingleShot(true);
    minuterie->setInterval(200);
    // The lambda holds its own vector because the initializer_list is gone when the timer fires.
    // The earlier state is not remembered: each listed widget ends up enabled, so one that must
    // stay disabled has to be left out of the list.
    QObject::connect(minuterie, &QTimer::timeout, dialogue, [liste = std::vector<QWidget*>(widgets)] {
        for (QWidget* w : liste)
            w->setEnabled(true);
    });
    minuterie->start();
    return minuterie;
}

bool TFenLienBase::EditeFormule(std::string& formule, bool saisiesSeulement, bool trie, TtplBlocQRB* contexte)
{
    return EditeFormuleTache(this, formule, saisiesSeulement, trie, contexte);
}

bool TFenLienBase::ValideOk()
{
    std::string cle = plat::DepuisQString(edtNomCle->text());
    if (cle.empty()) {
        plat::Messages().Information(tx::TitreApplication, tx::NomCleObligatoire);
        return false;
    }
    // Done before the checks, so VerifieParametres and the header see the same key.
    NormaliseNomFichier(cle);
    if (!VerifieParametres(cle))
        return false;
    // motType_ is read here, after VerifieParametres, which lets an editor choose the word with
    // FixeMotType during its checks.
    TtplBlocQRB* bloc = EcritEnteteLien(cle, ancienneCle_, recepteur_, motType_, typeDabord_);
    if (!bloc)
        return false;
    EcritParametres(*bloc);
    return true;
}

void TFenLienBase::btnSupprimerLienClick()
{
    if (!SupprimeLien(plat::DepuisQString(edtNomCle->text())))
        return;
    ApresSuppression();
    // Closes directly instead of through accept, the slot of the OK button, since there is no
    // longer a task to write.
    done(ResultatOk);
}

QPushButton* TFenLienBase::AjouteChampFormule(std::string_view libelle, const char* nomBouton, const char* nomMemo,
                                              std::string* formule, bool saisiesSeulement,
                                              QBoxLayout* disposition)
{
    QPushButton* bouton = BoutonTache(this, libelle, nomBouton);
    auto* memo = new QPlainTextEdit(plat::VersQString(*formule), this);
    memo->setObjectName(nomMemo);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(bouton, 0, Qt::AlignTop);
    ligne->addWidget(memo, 1);
    (disposition ? disposition : corps_)->addLayout(ligne);
    // The lambda keeps the `formule` pointer, so the string must live as long as the button.
    connect(bouton, &QPushButton::clicked, this, [this, memo, formule, saisiesSeulement] {
        if (EditeFormule(*formule, saisiesSeulement))
            memo->setPlainText(plat::VersQString(*formule));
    });
    return bouton;
}
