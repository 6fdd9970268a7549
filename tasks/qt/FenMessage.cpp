/*
 * Shows and saves the settings of a message box: its kind, title, two button labels and text. The
 * constructor puts default texts in the controls, lets Charge replace them from the stored block
 * if there is one, then calls AppliqueVisibilite to show the controls the chosen kind uses. On
 * saving, VerifieParametres tests the button labels, and EcritParametres writes the values used by
 * the kind and removes some that no longer apply. The message text has no edit field: it stays in
 * message_ between loading, editing and writing.
 */
#include "tasks/qt/FenMessage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "database/qt/ControlesBDD.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/Textes.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tx = textes::taches;

// These values serve as indexes into Mots, the radio group, images_ and the help texts of
// AppliqueVisibilite, so a new order must be applied to all of them at once.
enum Type { Simple = 0, Confirmation = 1, Personnalise = 2 };
// The words stored as TypeMessage. Charge compares against them, so a changed word would make
// tasks already stored load as simple messages.
constexpr std::string_view Mots[] = {"MessageAttente", "MessageConfirmation", "MessagePersonnalise"};

QLabel* Libelle(QWidget* parent, std::string_view texte, const char* nom)
{
    auto* l = new QLabel(plat::VersQString(texte), parent);
    l->setObjectName(nom);
    return l;
}

QLineEdit* Saisie(QWidget* parent, std::string_view texte, const char* nom)
{
    auto* e = new QLineEdit(plat::VersQString(texte), parent);
    e->setObjectName(nom);
    return e;
}
} // namespace

TFenMessage::TFenMessage(QWidget* proprietaire, const std::string* cle, std::string* recepteur, bool sansChargement)
    : TFenLienBase(proprietaire, cle, recepteur, tx::TitreMessage, MotTypeLien(code_lien::Message))
{
    plat::TChargementDialogue chargement(*this);
    resize(620, 360);
    auto* cadre = new QGroupBox(plat::VersQString(tx::GroupeTypeMessage), this);
    grpTypeMessage = new TGroupeRadio({plat::VersQString(tx::MessageSimple), plat::VersQString(tx::MessageConfirmation),
                                       plat::VersQString(tx::MessagePersonnalise)},
                                      1, cadre);
    grpTypeMessage->setObjectName("grpTypeMessage");
    (new QVBoxLayout(cadre))->addWidget(grpTypeMessage);
    lblTitre = Libelle(this, tx::Titre, "lblTitre");
    edtTitre = Saisie(this, tx::TitreDefaut, "edtTitre");
    lblBouton1 = Libelle(this, tx::Bouton1, "lblBouton1");
    edtBouton1 = Saisie(this, tx::Bouton1Defaut, "edtBouton1");
    lblBouton2 = Libelle(this, tx::Bouton2, "lblBouton2");
    edtBouton2 = Saisie(this, tx::Bouton2Defaut, "edtBouton2");
    btnContenuMessage = BoutonTache(this, tx::ContenuMessage, "btnContenuMessage");
    lblInfos = Libelle(this, "", "lblInfos");
    lblInfos->setWordWrap(true);
    lblInfosBtnAnnuler = Libelle(this, tx::InfosBoutonAnnuler, "lblInfosBtnAnnuler");
    lblInfosBtnAnnuler->setWordWrap(true);
    const QStyle::StandardPixmap icones[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxQuestion,
                                             QStyle::SP_MessageBoxWarning};
    const char* nomsImages[] = {"image_simple", "image_confirmation", "image_personnalise"};
    auto* grille = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        images_[i] = Libelle(this, "", nomsImages[i]);
        images_[i]->setPixmap(style()->standardIcon(icones[i]).pixmap(48, 48));
        // The three images share one cell, column 2 across rows 0 to 2. AppliqueVisibilite shows
        // one at a time, so they never overlap on screen.
        grille->addWidget(images_[i], 0, 2, 3, 1, Qt::AlignTop);
    }
    grille->addWidget(lblTitre, 0, 0);
    grille->addWidget(edtTitre, 0, 1);
    grille->addWidget(lblBouton1, 1, 0);
    grille->addWidget(edtBouton1, 1, 1);
    grille->addWidget(lblBouton2, 2, 0);
    grille->addWidget(edtBouton2, 2, 1);
    grille->addWidget(btnContenuMessage, 3, 0, 1, 2, Qt::AlignLeft);
    Corps()->addWidget(cadre);
    Corps()->addLayout(grille);
    Corps()->addWidget(lblInfos);
    Corps()->addWidget(lblInfosBtnAnnuler);
    Corps()->addStretch();
    connect(grpTypeMessage, &TGroupeRadio::ClicUtilisateur, this, [this] {
        if (!EnChargement())
            AppliqueVisibilite();
    });
    connect(btnContenuMessage, &QPushButton::clicked, this, &TFenMessage::btnContenuMessageClick);
    ActiveApresDelai({grpTypeMessage, btnContenuMessage, btnSupprimerLien});

    grpTypeMessage->FixeItemIndex(Simple);
    if (const TtplBlocQRB* bloc = sansChargement ? nullptr : BlocExistant())
        Charge(*bloc);
    // The radio handler does nothing while EnChargement() is true, so the first display is set
    // here, once the kind is final.
    AppliqueVisibilite();
}

// Replaces defaults only with values the stored kind uses. A simple message thus keeps the default
// title and button labels, ready if the user switches to another kind.
void TFenMessage::Charge(const TtplBlocQRB& bloc)
{
    const std::string type = bloc.LitParametre("TypeMessage");
    if (type == Mots[Confirmation] || type == Mots[Personnalise])
        edtTitre->setText(plat::VersQString(bloc.LitParametre("TitreMessage")));
    if (type == Mots[Personnalise]) {
        edtBouton1->setText(plat::VersQString(bloc.LitParametre("Bouton1")));
        edtBouton2->setText(plat::VersQString(bloc.LitParametre("Bouton2")));
    }
    // An empty or unknown word falls back to Simple; "MessageConfirmation" gives index 1.
    grpTypeMessage->FixeItemIndex(type == Mots[Confirmation] ? Confirmation : type == Mots[Personnalise] ? Personnalise : Simple);
    message_ = bloc.LitParametre("ContenuMessage");
}

// Derives the whole display from the radio index, so it can be called at any time. With index 1,
// the title, the second image and the note on the cancel button show, while both button labels
// stay hidden.
void TFenMessage::AppliqueVisibilite()
{
    // No selection would give a negative index, which would read outside infos below; it counts as
    // Simple.
    const int type = std::max(0, grpTypeMessage->ItemIndex());
    lblTitre->setVisible(type != Simple);
    edtTitre->setVisible(type != Simple);
    // The casts give the list a single element type; labels and edit fields together would not
    // compile.
    for (QWidget* w : {static_cast<QWidget*>(lblBouton1), static_cast<QWidget*>(edtBouton1),
                       static_cast<QWidget*>(lblBouton2), static_cast<QWidget*>(edtBouton2)})
        w->setVisible(type == Personnalise);
    for (int i = 0; i < 3; ++i)
        images_[i]->setVisible(i == type);
    const std::string_view infos[] = {tx::InfosSimple, tx::InfosConfirmation, tx::InfosPersonnalise};
    lblInfos->setText(plat::VersQString(infos[type]));
    lblInfosBtnAnnuler->setVisible(type == Confirmation);
}

void TFenMessage::btnContenuMessageClick()
{
    EditeFormule(message_, true);
}

bool TFenMessage::VerifieParametres(const std::string&)
{
    // Hidden labels must not block saving, so they are tested for custom messages only. The title
    // and the message text may be empty.
    if (grpTypeMessage->ItemIndex() != Personnalise)
        return true;
    if (edtBouton1->text().isEmpty()) {
        plat::Messages().Information(tx::TitreApplication, tx::Bouton1Obligatoire);
        return false;
    }
    if (edtBouton2->text().isEmpty()) {
        plat::Messages().Information(tx::TitreApplication, tx::Bouton2Obligatoire);
        return false;
    }
    return true;
}

void TFenMessage::EcritParametres(TtplBlocQRB& bloc)
{
    const int type = std::max(0, grpTypeMessage->ItemIndex());
    // Clears labels left by an earlier custom message when the task has become another kind.
    if (type != Personnalise) {
        bloc.SupprimeParametre("Bouton1");
        bloc.SupprimeParametre("Bouton2");
    }
    bloc.EcritParametre("TypeMessage", Mots[type]);
    if (type == Personnalise) {
        bloc.EcritParametre("Bouton1", plat::DepuisQString(edtBouton1->text()));
        bloc.EcritParametre("Bouton2", plat::DepuisQString(edtBouton2->text()));
    }
    if (type != Simple)
        bloc.EcritParametre("TitreMessage", plat::DepuisQString(edtTitre->text()));
    // An empty text is stored as a missing parameter rather than as an empty value.
    if (message_.empty())
        bloc.SupprimeParametre("ContenuMessage");
    else
        bloc.EcritParametre("ContenuMessage", message_);
}
