/*
 * Edits the parameters of a multiple edition on working copies and hands them back through the
 * caller's references in ValideOk. The chosen tables drive the rest: btnTablesCibleesClick changes
 * tablesCopie_ and jointureCopie_, RemplitIdentifiantsGeneres derives the identifier list from
 * those tables, and btnSelectionClick opens the query wizard on them. When the tables change, the
 * identifier is kept if it is still offered, otherwise a new one is proposed together with its
 * alias.
 */
#include "tasks/qt/FenParamRequeteEditionDossier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ListeStrings.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/FAssistantRequete.h"
#include "database/qt/FChoixTables.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/qt/QtPlatform.h"
#include "tasks/ParametresAppel.h"
#include "tasks/Textes.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tx = textes::taches;
}

// The reference parameters are stored as references, so the caller's strings and flag must outlive
// the dialog. Only tables and joins need copies, because the table chooser writes to them before
// OK; the other values wait in their widgets. cible only completes the caption about identifiers.
TFenParamRequeteEditionDossier::TFenParamRequeteEditionDossier(QWidget* proprietaire, TtplBlocQRB* requete,
                                                               std::string& tables, std::string& jointure,
                                                               std::string& zone, std::string& alias,
                                                               const std::string& cible, bool& pagination,
                                                               std::string& exemplaires)
    : TDialogueBase(proprietaire), requete_(requete), tables_(tables), jointure_(jointure), zone_(zone), alias_(alias),
      pagination_(pagination), exemplaires_(exemplaires), tablesCopie_(tables), jointureCopie_(jointure)
{
    setWindowTitle(plat::VersQString(tx::ParamMultiEditions));
    auto* aide = new QLabel(plat::VersQString(tx::AideMultiEditions), this);
    aide->setWordWrap(true);
    edtTablesBDD = new QLineEdit(this);
    edtTablesBDD->setObjectName("edtTablesBDD");
    edtTablesBDD->setReadOnly(true);
    QPushButton* btnTables = BoutonTache(this, tx::TablesCiblees, "btnTablesCiblees");
    QPushButton* btnSelection = BoutonTache(this, tx::Selection, "btnSelection");
    lblInfosIdentifiants = new QLabel(plat::VersQString(std::string(tx::InfosIdentifiants) + cible), this);
    lblInfosIdentifiants->setObjectName("lblInfosIdentifiants");
    lblInfosIdentifiants->setWordWrap(true);
    cboZoneGeneree = ListeTache(this, "cboZoneGeneree");
    edtAlias = new QLineEdit(this);
    edtAlias->setObjectName("edtAlias");
    cacDossierPaginationGlobale = new QCheckBox(plat::VersQString(tx::PaginationGlobale), this);
    cacDossierPaginationGlobale->setObjectName("cacDossierPaginationGlobale");
    edtNbExemplaires = new TEditChiffres(this);
    edtNbExemplaires->setObjectName("edtNbExemplaires");
    edtNbExemplaires->setAlignment(Qt::AlignRight);
    edtNbExemplaires->setText("1");

    auto* grille = new QGridLayout;
    grille->addWidget(btnTables, 0, 0);
    grille->addWidget(edtTablesBDD, 0, 1);
    grille->addWidget(btnSelection, 1, 0);
    grille->addWidget(lblInfosIdentifiants, 2, 0, 1, 2);
    grille->addWidget(new QLabel(plat::VersQString(tx::IdentifiantGenere), this), 3, 0);
    grille->addWidget(cboZoneGeneree, 3, 1);
    grille->addWidget(new QLabel(plat::VersQString(tx::Alias), this), 4, 0);
    grille->addWidget(edtAlias, 4, 1);
    grille->addWidget(new QLabel(plat::VersQString(tx::NbExemplaires), this), 5, 0);
    grille->addWidget(edtNbExemplaires, 5, 1);
    grille->addWidget(cacDossierPaginationGlobale, 6, 0, 1, 2);
    connect(btnTables, &QPushButton::clicked, this, &TFenParamRequeteEditionDossier::btnTablesCibleesClick);
    connect(btnSelection, &QPushButton::clicked, this, &TFenParamRequeteEditionDossier::btnSelectionClick);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(aide);
    disposition->addLayout(grille);
    AjouteBoutonsOkAnnuler(this, disposition);
    resize(620, 360);

    edtTablesBDD->setText(plat::VersQString(tablesCopie_));
    // Must run after tablesCopie_ is set and before the saved zone is selected, which needs a
    // filled list.
    RemplitIdentifiantsGeneres();
    SelectionneTexte(cboZoneGeneree, zone_);
    edtAlias->setText(plat::VersQString(alias_));
    cacDossierPaginationGlobale->setChecked(pagination_);
    // An empty count is shown as "1".
    edtNbExemplaires->setText(plat::VersQString(exemplaires_.empty() ? std::string("1") : exemplaires_));
}

void TFenParamRequeteEditionDossier::RemplitIdentifiantsGeneres()
{
    // With no table there is nothing to list; on opening, the list then stays empty.
    if (tablesCopie_.empty())
        return;
    TListeStrings champs;
    // Without a manager champs stays empty, and the list is filled with no names.
    if (GestionnaireBDD)
        GestionnaireBDD->ListeChamps(champs, tablesCopie_);
    std::vector<std::string> noms;
    for (int i = 0; i < champs.DonneNombre(); ++i)
        if (const std::string* c = champs.DonneChaine(i))
            noms.push_back(*c);
    RemplitListe(cboZoneGeneree, std::move(noms), true);
}

void TFenParamRequeteEditionDossier::btnTablesCibleesClick()
{
    // Both are read before the chooser opens: it writes to tablesCopie_ through a pointer, and
    // refilling the list below replaces the choice.
    const std::string anciennes = tablesCopie_;
    const std::string identifiant = TexteChoisi(cboZoneGeneree);
    TFenChoixTables choix(this, &tablesCopie_, &jointureCopie_, false);
    if (choix.exec() != ResultatOk)
        return;
    edtTablesBDD->setText(plat::VersQString(tablesCopie_));
    // With the same tables, for instance when only the joins were edited, the identifier and alias
    // stay as they are.
    if (MemesTables(anciennes, tablesCopie_))
        return;
    RemplitIdentifiantsGeneres();
    SelectionneTexte(cboZoneGeneree, identifiant);
    // The former identifier exists in the new tables too, so it is kept along with its alias. An
    // empty former identifier goes on to the proposal below, even if an item is current.
    if (cboZoneGeneree->currentIndex() >= 0 && !identifiant.empty())
        return;
    // Proposes the first item containing ".ID_", such as CLIENTS.ID_CLIENT, and replaces the
    // alias, even a typed one, since it went with the former identifier.
    for (int i = 0; i < cboZoneGeneree->count(); ++i) {
        const std::string item = plat::DepuisQString(cboZoneGeneree->itemText(i));
        if (item.find(".ID_") != std::string::npos) {
            cboZoneGeneree->setCurrentIndex(i);
            edtAlias->setText(plat::VersQString(NomChampSeul(item)));
            return;
        }
    }
    // No item looks like an identifier, so nothing is selected and the user has to choose; the
    // alias is left alone.
    cboZoneGeneree->setCurrentIndex(-1);
}

void TFenParamRequeteEditionDossier::btnSelectionClick()
{
    if (!requete_)
        return;
    std::string resultat;
    // Receives the working tables, so a choice not yet confirmed by OK already applies to the
    // query. The wizard works on requete_ itself, which is why neither resultat nor the return
    // value of exec is used.
    TFenAssistantRequete assistant(this, &resultat, nullptr, tablesCopie_, requete_, false, false, false);
    assistant.exec();
}

// Runs on OK and commits the copies and widget contents together. Nothing is checked: an empty
// identifier, alias or count is stored as such.
bool TFenParamRequeteEditionDossier::ValideOk()
{
    tables_ = tablesCopie_;
    jointure_ = jointureCopie_;
    zone_ = TexteChoisi(cboZoneGeneree);
    alias_ = plat::DepuisQString(edtAlias->text());
    pagination_ = cacDossierPaginationGlobale->isChecked();
    exemplaires_ = plat::DepuisQString(edtNbExemplaires->text());
    return true;
}
