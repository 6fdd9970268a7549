/*
 * Edits three tasks that act on the screens of a page; two of them store the key of a chosen
 * screen, the third has no parameter. In those two, `traitement_` first holds the stored key, used
 * to select the screen again, and is then passed with the combo box to TraitementChoisi during the
 * check. EcritParametres writes `traitement_` and not the combo box, so the check has to come
 * before the writing. The deletion also derives a transmitted zone from the tables of the screen.
 */
#include "tasks/qt/FenRechargeFiche.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/TachesFiche.h"
#include "tasks/Textes.h"
#include "tasks/TextesTachesFiche.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/ControlesTachesFiche.h"

namespace {
namespace tx = textes::taches;
namespace fx = textes::taches::fiche;

// The stored screen key of the task opened ("" for a new task).
std::string EcranStocke(const TtplBlocQRB* bloc)
{
    return bloc ? bloc->LitParametre("NomCleTraitementFiche") : std::string();
}
} // namespace

TFenRechargeFiche::TFenRechargeFiche(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, fx::TitreRechargeFiche, MotTypeLien(code_lien::RechargeFiche))
{
    resize(420, 140);
    traitement_ = EcranStocke(BlocExistant());
    cboNomTraitement = AjouteListeTraitements(this, Corps(), {2, 3});
    Corps()->addStretch();
    if (!traitement_.empty())
        SelectionneTexte(cboNomTraitement, traitement_);
}

bool TFenRechargeFiche::VerifieParametres(const std::string&)
{
    return TraitementChoisi(cboNomTraitement, traitement_, fx::RechargeFicheObligatoire);
}

void TFenRechargeFiche::EcritParametres(TtplBlocQRB& bloc)
{
    bloc.EcritParametre("NomCleTraitementFiche", traitement_);
}

// Only displays a note: neither the check nor the writing of parameters is overridden.
TFenPlanningReload::TFenPlanningReload(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, fx::TitrePlanningReload, MotTypeLien(code_lien::PlanningReload))
{
    resize(460, 130);
    auto* info = new QLabel(plat::VersQString(fx::InfoPlanningReload), this);
    info->setWordWrap(true);
    Corps()->addWidget(info);
    Corps()->addStretch();
}

TFenSuppression::TFenSuppression(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tx::Suppression, MotTypeLien(code_lien::Suppression))
{
    resize(420, 160);
    const TtplBlocQRB* bloc = BlocExistant();
    traitement_ = EcranStocke(bloc);
    cboNomTraitement = AjouteListeTraitements(this, Corps(), {0, 1, 2});
    lblTableSelectionnee = new QLabel(plat::VersQString(fx::TableSelectionnee), this);
    cboTableSelectionnee = ListeTache(this, "cboTableSelectionnee");
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(lblTableSelectionnee);
    ligne->addWidget(cboTableSelectionnee, 1);
    Corps()->addLayout(ligne);
    Corps()->addStretch();
    lblTableSelectionnee->setVisible(false);
    cboTableSelectionnee->setVisible(false);
    connect(cboNomTraitement, &QComboBox::activated, this, &TFenSuppression::cboNomTraitementChange);
    // For a new task the table choice stays hidden until a screen is picked.
    if (traitement_.empty())
        return;
    SelectionneTexte(cboNomTraitement, traitement_);
    // Called by hand because Qt emits `activated` for a choice of the user only, not for the
    // selection made by code above. It fills the table list, which must be done before the stored
    // table can be selected.
    cboNomTraitementChange();
    // The table the task was saved with, when the screen still has it.
    std::vector<std::string> tables;
    // `bloc` is not null here, since a non-empty key can only come from it. With a single table
    // the list is neither filled nor shown, hence the test on the size.
    if (TablesTraitement(*StructureQRBCourante, TexteChoisi(cboNomTraitement), tables) && tables.size() > 1)
        SelectionneTexte(cboTableSelectionnee, TableDeZoneTransmise(tables, bloc->LitParametre("ZoneTransmise")), 0);
}

void TFenSuppression::cboNomTraitementChange()
{
    std::vector<std::string> tables;
    if (!StructureQRBCourante || !TablesTraitement(*StructureQRBCourante, TexteChoisi(cboNomTraitement), tables))
        return;
    // A screen with no table in its list hides the choice too, like a screen with one.
    const bool choix = tables.size() > 1;
    lblTableSelectionnee->setVisible(choix);
    cboTableSelectionnee->setVisible(choix);
    if (!choix)
        return;
    RemplitListe(cboTableSelectionnee, tables, true);
    cboTableSelectionnee->setCurrentIndex(0);
}

bool TFenSuppression::VerifieParametres(const std::string&)
{
    return TraitementChoisi(cboNomTraitement, traitement_, fx::TraitementObligatoire);
}

void TFenSuppression::EcritParametres(TtplBlocQRB& bloc)
{
    bloc.EcritParametre("NomCleTraitementFiche", traitement_);
    std::vector<std::string> tables;
    // On failure the block keeps the ZoneTransmise it had, if any; only the screen key has been
    // written.
    if (!TablesTraitement(*StructureQRBCourante, traitement_, tables))
        return;
    // One table or none: the whole TableBDD value.
    const std::string table = tables.size() > 1 ? TexteChoisi(cboTableSelectionnee)
                              : tables.empty()  ? std::string()
                                                : tables.front();
    // With the tables CLIENT and VILLE and VILLE selected, the zone is built from VILLE. With
    // CLIENT alone it is built from CLIENT without reading the hidden list, and with no table from
    // an empty name.
    bloc.EcritParametre("ZoneTransmise", ZoneTransmiseTable(table));
}
