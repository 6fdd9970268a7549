/*
 * Edits a task that calls an external PHP file with a list of zones, each with a format. The
 * constructor loads the stored block, splits the known zones between those available and those
 * transmitted, and connects the buttons, some of which move rows between the two lists.
 * PrepareSansLien then adapts the built dialog to a use without a task. At OK that use gives the
 * zones back as text, while the normal one goes through the base class; VerifieParametres and
 * EcritParametres supply the check on the file and the writing of the block. The three file
 * buttons hand over to TActionsPlugin.
 */
#include "plugins/qt/FenPHPexterne.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ListeTabStrings.h"
#include "dossier/DossierOuvert.h"
#include "inspector/qt/FSaisieRapide.h"
#include "platform/Messages.h"
#include "platform/qt/ColonnesEntieres.h"
#include "platform/qt/QtPlatform.h"
#include "plugins/FichiersPlugins.h"
#include "plugins/Textes.h"
#include "qrb/StructQRB.h"
#include "tasks/StructTplLien.h"
#include "tasks/TypesLiens.h"

namespace tpl = textes::plugins;

TFenPHPexterne::TFenPHPexterne(QWidget* proprietaire, const std::string* nomCle, std::string* nomCleRetour,
                               std::string* zonesRetour, const TListeObjetsSaisie* objetsSaisie, std::string repDossier)
    : TFenLienBase(proprietaire, nomCle, nomCleRetour, tpl::TitrePHPExterne, MotTypeLien(code_lien::ApplicationExterne)),
      NomCleInitial(AncienneCle()),
      NomCleRetour(nomCleRetour), ZonesRetour(zonesRetour), ObjetsSaisie(objetsSaisie), repDossier_(std::move(repDossier))
{
    setObjectName(QStringLiteral("TFenPHPexterne"));
    // A folder given by the caller wins; the open dossier's is the fallback, and with neither the
    // path stays empty.
    if (repDossier_.empty() && DossierOuvert)
        repDossier_ = DossierOuvert->DonneRepDossier();

    edtFichierPHP = new QLineEdit;
    edtFichierPHP->setObjectName(QStringLiteral("edtFichierPHP"));
    // Not typed by hand: the path comes from the stored block, the file actions or
    // PrepareSansLien.
    edtFichierPHP->setReadOnly(true);
    btnAccesSources = BoutonPlugin("btnAccesSources", "...", tpl::OuvrirPlugin);
    btnNouveauPHP = BoutonPlugin("btnNouveauPHP", tpl::AssocierNouveau, tpl::NouveauPlugin);
    btnSelectionPHP = BoutonPlugin("btnSelectionPHP", tpl::AssocierExistant, tpl::SelectionPlugin);
    lstZonesDisponibles = new QListWidget;
    lstZonesDisponibles->setObjectName(QStringLiteral("lstZonesDisponibles"));
    lstZonesDisponibles->setSortingEnabled(true);
    btnAjouter = BoutonPlugin("btnAjouter", ">", tpl::Ajouter);
    btnSupprimer = BoutonPlugin("btnSupprimer", "<", tpl::Supprimer);
    lstZonesTransmises = new QTreeWidget;
    lstZonesTransmises->setObjectName(QStringLiteral("lstZonesTransmises"));
    lstZonesTransmises->setColumnCount(2);
    lstZonesTransmises->setHeaderLabels({plat::VersQString(tpl::Nom), plat::VersQString(tpl::Format)});
    lstZonesTransmises->setRootIsDecorated(false);
    lstZonesTransmises->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstZonesTransmises->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstZonesTransmises->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The format at least 60 pixels wide, the name taking the room left.
    lstZonesTransmises->setColumnWidth(1, 60);
    plat::ColonnesEntieres(lstZonesTransmises, 0);
    btnAjoutZonesManuellement = BoutonPlugin("btnAjoutZonesManuellement", tpl::AjoutManuel, tpl::AjoutManuelBulle);
    btnFormat = BoutonPlugin("btnFormat", tpl::ChangeFormat, tpl::ChangeFormatBulle);

    QVBoxLayout* c = Corps();
    c->addWidget(new QLabel(plat::VersQString(tpl::EntetePHPExterne)));
    auto* fichier = new QHBoxLayout;
    // Libelle ties each label to its control, which PrepareSansLien relies on to hide the two
    // together.
    fichier->addWidget(Libelle("lblFichierPHP", tpl::FichierPHP, edtFichierPHP));
    fichier->addWidget(edtFichierPHP, 1);
    fichier->addWidget(btnAccesSources);
    c->addLayout(fichier);
    auto* actions = new QHBoxLayout;
    actions->addWidget(btnNouveauPHP);
    actions->addWidget(btnSelectionPHP);
    actions->addStretch(1);
    c->addLayout(actions);
    c->addWidget(new QLabel(plat::VersQString(tpl::ListeZonesATransmettre)));
    auto* g = new QGridLayout;
    g->addWidget(Libelle("lblZonesDisponibles", tpl::ZonesDisponibles, lstZonesDisponibles), 0, 0);
    g->addWidget(Libelle("lblZonesTransmises", tpl::ZonesTransmises, lstZonesTransmises), 0, 2);
    g->addWidget(lstZonesDisponibles, 1, 0);
    auto* fleches = new QVBoxLayout;
    fleches->addStretch(1);
    fleches->addWidget(btnAjouter);
    fleches->addWidget(btnSupprimer);
    fleches->addStretch(1);
    g->addLayout(fleches, 1, 1);
    g->addWidget(lstZonesTransmises, 1, 2);
    auto* sousListe = new QHBoxLayout;
    sousListe->addWidget(btnAjoutZonesManuellement);
    sousListe->addWidget(btnFormat);
    sousListe->addStretch(1);
    g->addLayout(sousListe, 2, 2);
    c->addLayout(g, 1);
    c->addWidget(new QLabel(plat::VersQString(tpl::PiedPHPExterne)));

    // The stored task, then the zones.
    std::string zones;
    // Null without a current structure or a stored block; the file field and the zones then start
    // empty.
    if (const TtplBlocQRB* bloc = StructureQRBCourante ? BlocExistant() : nullptr) {
        // The block keeps folder and file apart; they are joined here into the full path that
        // EcritParametres splits again.
        TPluginTache p{bloc->LitParametre("RepertoirePHP"), bloc->LitParametre("FichierPHP")};
        edtFichierPHP->setText(plat::VersQString(CheminCompletPlugin(RepertoirePlugins(repDossier_), p)));
        zones = bloc->LitParametre("IdValeursTransmises");
    }
    // A caller's string replaces the block's list even when it is empty.
    if (ZonesRetour)
        zones = *ZonesRetour;
    std::vector<std::string> candidats;
    if (StructureQRBCourante) {
        TListeTabStrings table;
        StructureQRBCourante->RecenseZones(table, false, false, true, false);
        for (int i = 0; i < table.DonneNombre(); ++i)
            if (const std::string* id = table.DonneCellule(i, 0))
                candidats.push_back(*id);
        std::sort(candidats.begin(), candidats.end());
    }
    // Quick-entry zones are added whether or not a structure is loaded; null entries are passed
    // over.
    if (ObjetsSaisie)
        for (const auto& o : *ObjetsSaisie)
            if (o)
                candidats.push_back(o->NomZone);
    const std::vector<TZoneTransmise> transmises = LitZonesTransmises(zones);
    // With candidates A, B, C and a stored list holding B and X, the available list gets A and C,
    // the transmitted one B and X: a stored zone is shown even when it is no longer a candidate.
    for (const std::string& id : candidats)
        if (std::none_of(transmises.begin(), transmises.end(), [&](const TZoneTransmise& z) { return z.Id == id; }))
            lstZonesDisponibles->addItem(plat::VersQString(id));
    for (const TZoneTransmise& z : transmises)
        AjouteZoneTransmise(z.Id, z.Format);

    connect(btnAjouter, &QPushButton::clicked, this, &TFenPHPexterne::btnAjouterClick);
    connect(btnSupprimer, &QPushButton::clicked, this, &TFenPHPexterne::btnSupprimerClick);
    connect(btnFormat, &QPushButton::clicked, this, &TFenPHPexterne::btnFormatClick);
    connect(btnAjoutZonesManuellement, &QPushButton::clicked, this, &TFenPHPexterne::btnAjoutZonesManuellementClick);
    connect(btnNouveauPHP, &QPushButton::clicked, this, &TFenPHPexterne::btnNouveauPHPClick);
    connect(btnSelectionPHP, &QPushButton::clicked, this, &TFenPHPexterne::btnSelectionPHPClick);
    connect(btnAccesSources, &QPushButton::clicked, this, &TFenPHPexterne::btnAccesSourcesClick);
}

// Runs on a dialog already built, since it hides controls and adds rows. The modes stored here are
// read by Actions to choose the model, and SansLien by ValideOk to leave out the base class.
void TFenPHPexterne::PrepareSansLien(const TAppelPHPExterne& appel)
{
    SansLien = true;
    ModeCTI = appel.ModeCTI;
    ModeEnregistrement = appel.TacheEnregistrement;
    edtFichierPHP->setText(plat::VersQString(appel.Fichier));
    for (QWidget* w : std::initializer_list<QWidget*>{edtNomCle, btnSupprimerLien, btnAjoutZonesManuellement, btnFormat})
        w->hide();
    // In this mode the list is fixed: four set names, then the objects' zones, with the controls
    // that would change it hidden.
    if (appel.ModeCTI) {
        for (const char* macro : {"NO-TELEPHONE-APPELANT", "IDENTIFIANT-FICHE", "TABLE", "TRAITEMENT-QRB"})
            AjouteZoneTransmise(macro, "Appel CTI");
        for (const auto& o : appel.Objets)
            if (o)
                AjouteZoneTransmise(o->NomZone, "BDD");
        // These must be hidden before the loop below, which tests isHidden: that is true for a
        // control hidden by a call, while isVisible would be false for all of them until the
        // dialog is shown.
        for (QWidget* w : std::initializer_list<QWidget*>{lstZonesDisponibles, btnAjouter, btnSupprimer})
            w->hide();
    }
    // A label goes with the control it names.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() && l->buddy()->isHidden())
            l->hide();
}

QLabel* TFenPHPexterne::Libelle(const char* nom, std::string_view texte, QWidget* controle)
{
    auto* l = new QLabel(plat::VersQString(texte));
    l->setObjectName(QLatin1String(nom));
    l->setBuddy(controle);
    return l;
}

std::string TFenPHPexterne::FichierPHP() const
{
    return plat::DepuisQString(edtFichierPHP->text());
}

void TFenPHPexterne::AjouteZoneTransmise(const std::string& id, const std::string& format)
{
    auto* item = new QTreeWidgetItem(lstZonesTransmises);
    item->setText(0, plat::VersQString(id));
    item->setText(1, plat::VersQString(format));
}

std::string TFenPHPexterne::ZonesTransmisesTexte() const
{
    std::vector<TZoneTransmise> zones;
    // Rows are read in display order, so the text keeps the order of the list.
    for (int i = 0; i < lstZonesTransmises->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lstZonesTransmises->topLevelItem(i);
        zones.push_back({plat::DepuisQString(item->text(0)), plat::DepuisQString(item->text(1))});
    }
    return EcritZonesTransmises(zones);
}

void TFenPHPexterne::btnAjouterClick()
{
    const int ligne = lstZonesDisponibles->currentRow();
    QListWidgetItem* item = lstZonesDisponibles->currentItem();
    // A current item can be unselected, so both are tested.
    if (!item || !item->isSelected())
        return;
    AjouteZoneTransmise(plat::DepuisQString(item->text()), "BDD");
    // takeItem hands over ownership, hence the delete. The row was noted before, as the current
    // one can change with the removal.
    delete lstZonesDisponibles->takeItem(ligne);
    // The next zone becomes current, or the last one: after removing row 4 of 5, min(4, 3) gives
    // row 3.
    if (lstZonesDisponibles->count() > 0)
        lstZonesDisponibles->setCurrentRow(std::min(ligne, lstZonesDisponibles->count() - 1));
}

void TFenPHPexterne::btnSupprimerClick()
{
    const QList<QTreeWidgetItem*> choisis = lstZonesTransmises->selectedItems();
    if (choisis.isEmpty())
        return;
    // Starts above every index, then falls to the topmost selected row. With rows 2 and 4 of 6
    // chosen, premier is 2; four rows remain and min(2, 3) selects row 2, the one that followed
    // the first removed.
    int premier = lstZonesTransmises->topLevelItemCount();
    for (QTreeWidgetItem* item : choisis) {
        // The name alone goes back; a zone added again starts with "BDD".
        lstZonesDisponibles->addItem(item->text(0));
        premier = std::min(premier, lstZonesTransmises->indexOfTopLevelItem(item));
    }
    // Done after the loop, which needs the items and their indexes intact; deleting an item also
    // takes it out of the tree.
    qDeleteAll(choisis);
    const int n = lstZonesTransmises->topLevelItemCount();
    if (n > 0)
        lstZonesTransmises->setCurrentItem(lstZonesTransmises->topLevelItem(std::min(premier, n - 1)));
    lstZonesTransmises->setFocus();
}

void TFenPHPexterne::btnFormatClick()
{
    QTreeWidgetItem* item = nullptr;
    for (int i = 0; i < lstZonesTransmises->topLevelItemCount() && !item; ++i)
        if (lstZonesTransmises->topLevelItem(i)->isSelected())
            item = lstZonesTransmises->topLevelItem(i);
    if (!item)
        return;
    // Any format other than "SAISIE" becomes "SAISIE", an empty one included; a second click gives
    // "BDD".
    item->setText(1, item->text(1) == QStringLiteral("SAISIE") ? QStringLiteral("BDD") : QStringLiteral("SAISIE"));
}

void TFenPHPexterne::btnAjoutZonesManuellementClick()
{
    std::string id;
    TFenZonesTransmisesManuelles d(this, &id);
    // The identifier may be empty after OK, as the dialog accepts a blank field.
    if (d.exec() == plat::TDialogueBase::ResultatOk && !id.empty())
        AjouteZoneTransmise(id, "BDD");
}

TActionsPlugin TFenPHPexterne::Actions() const
{
    TActionsPlugin a;
    a.Proprietaire = const_cast<TFenPHPexterne*>(this);
    a.Champ = edtFichierPHP;
    a.RepDossier = repDossier_;
    // Without a task the model is set by the mode, ModeCTI coming before ModeEnregistrement;
    // otherwise ModeleImpose stays empty and Nouveau shows the chooser.
    if (SansLien || ModeCTI) {
        a.ModeleImpose = std::string(ModeCTI                ? tpl::ModeleCTI
                                     : ModeEnregistrement ? tpl::ModeleEnregistrement
                                                          : tpl::ModeleInitialisation);
        a.NomPropose = ModeCTI ? "cti_enregistrement.php"
                       : ModeEnregistrement ? "saisie_rapide_enregistrement.php"
                                            : "saisie_rapide_initialisation.php";
    }
    a.Objets = ObjetsSaisie;
    const QTreeWidget* liste = lstZonesTransmises;
    // Called when the editor opens, so it sees the rows of that moment. It holds the bare pointer
    // of the list, which must outlive the structure; in the click handlers the structure lives for
    // one call.
    a.Zones = [liste] {
        std::vector<std::string> ids;
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            ids.push_back(plat::DepuisQString(liste->topLevelItem(i)->text(0)));
        return ids;
    };
    return a;
}

void TFenPHPexterne::btnNouveauPHPClick()
{
    Actions().Nouveau();
}

void TFenPHPexterne::btnSelectionPHPClick()
{
    Actions().Selection();
}

void TFenPHPexterne::btnAccesSourcesClick()
{
    Actions().Ouvre();
}

bool TFenPHPexterne::ValideOk()
{
    // No task block is written in this case, so the base class's validation is skipped; the
    // caller's string gets the zones.
    if (SansLien) {
        if (ZonesRetour)
            *ZonesRetour = ZonesTransmisesTexte();
        return true;
    }
    return TFenLienBase::ValideOk();
}

bool TFenPHPexterne::VerifieParametres(const std::string&)
{
    if (!edtFichierPHP->text().isEmpty())
        return true;
    plat::Messages().Information("", tpl::FichierObligatoire);
    return false;
}

void TFenPHPexterne::EcritParametres(TtplBlocQRB& bloc)
{
    const TPluginTache p = DecomposeCheminPlugin(plat::DepuisQString(edtFichierPHP->text()), RepertoirePlugins(repDossier_));
    bloc.EcritParametre("RepertoirePHP", p.RepertoirePHP);
    bloc.EcritParametre("FichierPHP", p.FichierPHP);
    const std::string zones = ZonesTransmisesTexte();
    // An empty list removes the parameter, so an earlier one does not remain in the block.
    if (zones.empty())
        bloc.SupprimeParametre("IdValeursTransmises");
    else
        bloc.EcritParametre("IdValeursTransmises", zones);
}

// ---------------------------------------------------------------------------------------------

TFenZonesTransmisesManuelles::TFenZonesTransmisesManuelles(QWidget* proprietaire, std::string* idRetour)
    : plat::TDialogueBase(proprietaire), idRetour_(idRetour)
{
    setObjectName(QStringLiteral("TFenZonesTransmisesManuelles"));
    setWindowTitle(plat::VersQString(tpl::TitreZoneManuelle));
    auto* l = new QVBoxLayout(this);
    auto* texte = new QLabel(plat::VersQString(tpl::TexteZoneManuelle));
    texte->setWordWrap(true);
    l->addWidget(texte);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel(plat::VersQString(tpl::IdZone)));
    edtNomCle = new QLineEdit;
    edtNomCle->setObjectName(QStringLiteral("edtNomCle"));
    ligne->addWidget(edtNomCle, 1);
    l->addLayout(ligne);
    btnOK = plat::AjouteBoutonsOkAnnuler(this, l, "btnOK", "OK", &btnAnnuler);
}

bool TFenZonesTransmisesManuelles::ValideOk()
{
    // A blank field is passed on as it is; btnAjoutZonesManuellementClick does the test.
    if (idRetour_)
        *idRetour_ = plat::DepuisQString(edtNomCle->text());
    return true;
}
