/*
 * Edits the settings of a record save through a working copy, p_. The constructor fills p_ from
 * the stored block, if there is one, and builds the controls from it. The formula buttons change
 * the strings of p_ directly, whereas the check boxes are read back only when the block is
 * written. EcritParametres then clears the texts of the options left off and writes p_ out.
 */
#include "tasks/qt/FenEnregistreFiche.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"
#include "tasks/TextesTachesFiche.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/ControlesTachesFiche.h"

namespace {
namespace fx = textes::taches::fiche;
} // namespace

TFenEnregistreFiche::TFenEnregistreFiche(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, fx::TitreEnregistreFiche, MotTypeLien(code_lien::EnregistreFiche))
{
    EcritTypeDabord();
    resize(560, 320);
    const TtplBlocQRB* bloc = BlocExistant();
    // Without a stored block p_ keeps its default values, and the controls below start from those.
    if (bloc)
        cles::LitBloc(*bloc, p_, TParamEnregistreFiche::Cles());
    cboNomTraitement = AjouteListeTraitements(this, Corps(), {2, 3});
    auto* remarque = new QLabel(plat::VersQString(fx::RemarqueHtml), this);
    remarque->setWordWrap(true);
    Corps()->addWidget(remarque);
    // Each button is created before its check box because AjouteCase places the buttons on the
    // box's line.
    btnMessageCreation = BoutonFormule(fx::MessageCreation, "btnMessageCreation", &p_.ContenuMessageCreation);
    cacMessageCreation = AjouteCase(fx::MessageCreation, "cacMessageCreation", {btnMessageCreation});
    btnMessageModification = BoutonFormule(fx::MessageModification, "btnMessageModification", &p_.ContenuMessageModification);
    cacMessageModification = AjouteCase(fx::MessageModification, "cacMessageModification", {btnMessageModification});
    btnConditionSauvegarde = BoutonFormule(fx::Condition, "btnConditionSauvegarde", &p_.FmlConditionEnregistrement);
    btnMsgErreurCondition = BoutonFormule(fx::MsgErreurCondition, "btnMsgErreurCondition", &p_.FmlMsgErreurConditionEnregistrement);
    cacConditionEnregistrement = AjouteCase(fx::ConditionEnregistrement, "cacConditionEnregistrement",
                                            {btnConditionSauvegarde, btnMsgErreurCondition});
    btnInfoConditionSauvegarde = new QLabel(plat::VersQString(fx::InfoCondition), this);
    btnInfoConditionSauvegarde->setObjectName("btnInfoConditionSauvegarde");
    Corps()->addWidget(btnInfoConditionSauvegarde);
    Corps()->addStretch();

    cacMessageCreation->setChecked(p_.ConfirmationEnCreation);
    cacMessageModification->setChecked(p_.ConfirmationEnModification);
    // No separate flag is kept for the condition: its box is ticked when a formula exists.
    cacConditionEnregistrement->setChecked(!p_.FmlConditionEnregistrement.empty());
    // setChecked does not emit clicked, so the buttons' visibility has to be worked out once by
    // hand here.
    AppliqueVisibilite();
    if (!p_.NomCleTraitementFiche.empty())
        SelectionneTexte(cboNomTraitement, p_.NomCleTraitementFiche);
}

// The click handler keeps the pointer `formule`, so the string must live as long as the button.
// The callers pass members of p_, which belongs to the dialog.
QPushButton* TFenEnregistreFiche::BoutonFormule(std::string_view texte, const char* nom, std::string* formule)
{
    QPushButton* bouton = BoutonTache(this, texte, nom);
    connect(bouton, &QPushButton::clicked, this, [this, formule] { EditeFormule(*formule, true); });
    return bouton;
}

QCheckBox* TFenEnregistreFiche::AjouteCase(std::string_view texte, const char* nom, std::initializer_list<QWidget*> boutons)
{
    auto* c = new QCheckBox(plat::VersQString(texte), this);
    c->setObjectName(nom);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(c, 1);
    for (QWidget* b : boutons)
        ligne->addWidget(b);
    Corps()->addLayout(ligne);
    connect(c, &QCheckBox::clicked, this, &TFenEnregistreFiche::AppliqueVisibilite);
    return c;
}

// Hiding a button leaves its formula in p_, so a box unticked and ticked again before OK brings
// the same text back.
void TFenEnregistreFiche::AppliqueVisibilite()
{
    btnMessageCreation->setVisible(cacMessageCreation->isChecked());
    btnMessageModification->setVisible(cacMessageModification->isChecked());
    const bool condition = cacConditionEnregistrement->isChecked();
    btnConditionSauvegarde->setVisible(condition);
    btnMsgErreurCondition->setVisible(condition);
    btnInfoConditionSauvegarde->setVisible(condition);
}

// EcritParametres does not read the list of screens: the name it writes is the one p_ holds after
// this check.
bool TFenEnregistreFiche::VerifieParametres(const std::string&)
{
    return TraitementChoisi(cboNomTraitement, p_.NomCleTraitementFiche, fx::EnregistreFicheObligatoire);
}

void TFenEnregistreFiche::EcritParametres(TtplBlocQRB& bloc)
{
    // A message whose box is off, and the condition and its message when the condition's box is
    // off or the condition empty, are dropped.
    const std::pair<QCheckBox*, std::pair<bool*, std::string*>> messages[] = {
        {cacMessageCreation, {&p_.ConfirmationEnCreation, &p_.ContenuMessageCreation}},
        {cacMessageModification, {&p_.ConfirmationEnModification, &p_.ContenuMessageModification}}};
    // Each pair ties a box to its flag and its text, so that the two are updated together and an
    // unticked box never leaves a text behind.
    for (const auto& [coche, confirmation] : messages) {
        *confirmation.first = coche->isChecked();
        if (!coche->isChecked())
            confirmation.second->clear();
    }
    // With the box ticked, a message entered but no condition, both texts are cleared, and the box
    // will be unticked the next time the task is opened.
    if (!cacConditionEnregistrement->isChecked() || p_.FmlConditionEnregistrement.empty()) {
        p_.FmlConditionEnregistrement.clear();
        p_.FmlMsgErreurConditionEnregistrement.clear();
    }
    cles::EcritBloc(bloc, p_, TParamEnregistreFiche::Cles());
}
