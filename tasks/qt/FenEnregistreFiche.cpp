#include "tasks/qt/FenEnregistreFiche.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/BlocsNommes.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/TextesTachesFiche.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/ControlesTachesFiche.h"

namespace {
namespace fx = textes::taches::fiche;
using blocs_nommes::EcritSiNonVide;
} // namespace

TFenEnregistreFiche::TFenEnregistreFiche(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, fx::TitreEnregistreFiche, "EnregistreFiche")
{
    EcritTypeDabord();
    resize(560, 320);
    const TtplBlocQRB* bloc = BlocExistant();
    if (bloc) {
        traitement_ = bloc->LitParametre("NomCleTraitementFiche");
        messageCreation_ = bloc->LitParametre("ContenuMessageCreation");
        messageModification_ = bloc->LitParametre("ContenuMessageModification");
        condition_ = bloc->LitParametre("FmlConditionEnregistrement");
        messageErreur_ = bloc->LitParametre("FmlMsgErreurConditionEnregistrement");
    }
    cboNomTraitement = AjouteListeTraitements(this, Corps(), {2, 3});
    auto* remarque = new QLabel(plat::VersQString(fx::RemarqueHtml), this);
    remarque->setWordWrap(true);
    Corps()->addWidget(remarque);
    btnMessageCreation = BoutonFormule(fx::MessageCreation, "btnMessageCreation", &messageCreation_);
    cacMessageCreation = AjouteCase(fx::MessageCreation, "cacMessageCreation", {btnMessageCreation});
    btnMessageModification = BoutonFormule(fx::MessageModification, "btnMessageModification", &messageModification_);
    cacMessageModification = AjouteCase(fx::MessageModification, "cacMessageModification", {btnMessageModification});
    btnConditionSauvegarde = BoutonFormule(fx::Condition, "btnConditionSauvegarde", &condition_);
    btnMsgErreurCondition = BoutonFormule(fx::MsgErreurCondition, "btnMsgErreurCondition", &messageErreur_);
    cacConditionEnregistrement = AjouteCase(fx::ConditionEnregistrement, "cacConditionEnregistrement",
                                            {btnConditionSauvegarde, btnMsgErreurCondition});
    btnInfoConditionSauvegarde = new QLabel(plat::VersQString(fx::InfoCondition), this);
    btnInfoConditionSauvegarde->setObjectName("btnInfoConditionSauvegarde");
    Corps()->addWidget(btnInfoConditionSauvegarde);
    Corps()->addStretch();

    cacMessageCreation->setChecked(bloc && bloc->LitParametre("ConfirmationEnCreation") == "1");
    cacMessageModification->setChecked(bloc && bloc->LitParametre("ConfirmationEnModification") == "1");
    cacConditionEnregistrement->setChecked(!condition_.empty());
    AppliqueVisibilite();
    if (!traitement_.empty())
        SelectionneTexte(cboNomTraitement, traitement_);
}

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

void TFenEnregistreFiche::AppliqueVisibilite()
{
    btnMessageCreation->setVisible(cacMessageCreation->isChecked());
    btnMessageModification->setVisible(cacMessageModification->isChecked());
    const bool condition = cacConditionEnregistrement->isChecked();
    btnConditionSauvegarde->setVisible(condition);
    btnMsgErreurCondition->setVisible(condition);
    btnInfoConditionSauvegarde->setVisible(condition);
}

bool TFenEnregistreFiche::VerifieParametres(const std::string&)
{
    return TraitementChoisi(cboNomTraitement, traitement_, fx::EnregistreFicheObligatoire);
}

void TFenEnregistreFiche::EcritParametres(TtplBlocQRB& bloc)
{
    bloc.EcritParametre("NomCleTraitementFiche", traitement_);
    const std::pair<QCheckBox*, std::pair<const char*, std::string*>> messages[] = {
        {cacMessageCreation, {"ConfirmationEnCreation", &messageCreation_}},
        {cacMessageModification, {"ConfirmationEnModification", &messageModification_}}};
    for (const auto& [coche, cleMessage] : messages) {
        if (coche->isChecked()) {
            bloc.EcritParametre(cleMessage.first, "1");
        } else {
            bloc.SupprimeParametre(cleMessage.first);
            cleMessage.second->clear();
        }
    }
    EcritSiNonVide(bloc, "ContenuMessageCreation", messageCreation_);
    EcritSiNonVide(bloc, "ContenuMessageModification", messageModification_);
    if (!cacConditionEnregistrement->isChecked() || condition_.empty()) {
        bloc.SupprimeParametre("FmlConditionEnregistrement");
        bloc.SupprimeParametre("FmlMsgErreurConditionEnregistrement");
        return;
    }
    bloc.EcritParametre("FmlConditionEnregistrement", condition_);
    EcritSiNonVide(bloc, "FmlMsgErreurConditionEnregistrement", messageErreur_);
}
