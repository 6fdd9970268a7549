/*
 * Joins a check box, a path edit and a browse button into one value, loaded with Charge and read
 * back with Stocke. The state of the box decides both what is visible and whether a path is
 * returned, so no separate flag is kept. A stored path goes through AffichePlugin on its way to
 * the edit, and StockePlugin does the reverse conversion on the way out.
 */
#include "tasks/qt/PluginExecute.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "base/Chaines.h"
#include "dossier/DossierOuvert.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Fichiers.h"
#include "platform/qt/QtPlatform.h"
#include "tasks/PluginsLiens.h"
#include "tasks/TextesDocuments.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace td = textes::documents;

std::string RepDossier()
{
    return DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string();
}
} // namespace

TPluginExecute::TPluginExecute(QWidget* parent) : QWidget(parent)
{
    cacPluginExecute = new QCheckBox(plat::VersQString(td::PluginExecute), this);
    cacPluginExecute->setObjectName("cacPluginExecute");
    edtPluginExecute = new QLineEdit(this);
    edtPluginExecute->setObjectName("edtPluginExecute");
    btnSelectionPHP = BoutonTache(this, "...", "btnSelectionPHP");
    btnSelectionPHP->setToolTip(plat::VersQString(td::BulleSelectionPHP));
    auto* ligne = new QHBoxLayout(this);
    ligne->setContentsMargins(0, 0, 0, 0);
    ligne->addWidget(cacPluginExecute);
    ligne->addWidget(edtPluginExecute, 1);
    ligne->addWidget(btnSelectionPHP);
    connect(cacPluginExecute, &QCheckBox::clicked, this, &TPluginExecute::AppliqueAffichage);
    connect(btnSelectionPHP, &QPushButton::clicked, this, &TPluginExecute::btnSelectionPHPClick);
    AppliqueAffichage();
}

void TPluginExecute::Charge(const std::string& stocke)
{
    // An empty value returns before touching the controls, so it does not clear a path shown by an
    // earlier call.
    if (stocke.empty())
        return;
    edtPluginExecute->setText(plat::VersQString(AffichePlugin(stocke, RepDossier())));
    cacPluginExecute->setChecked(true);
    // setChecked does not emit clicked, the only signal connected to this method, so the
    // visibility has to be refreshed here.
    AppliqueAffichage();
}

std::string TPluginExecute::Stocke() const
{
    const std::string chemin = plat::DepuisQString(edtPluginExecute->text());
    return cacPluginExecute->isChecked() ? StockePlugin(chemin) : std::string();
}

void TPluginExecute::AppliqueAffichage()
{
    // Unchecking only hides the edit: its text stays and reappears if the box is checked again.
    edtPluginExecute->setVisible(cacPluginExecute->isChecked());
    btnSelectionPHP->setVisible(cacPluginExecute->isChecked());
}

void TPluginExecute::btnSelectionPHPClick()
{
    plat::DemandeFichier demande;
    demande.fenetre = window();
    demande.repertoire = RepertoirePlugins(RepDossier());
    demande.filtres = {std::string(td::FiltrePhp)};
    const std::optional<std::string> choisi = plat::ChoisitFichier(demande);
    if (!choisi)
        return;
    edtPluginExecute->setText(plat::VersQString(RemplaceTout(*choisi, "\\", "/")));
}
