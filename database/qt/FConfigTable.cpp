/*
 * Edits the properties of one table: its name, engine, access flags and fields. The constructor
 * copies the table's fields into champs_, and the add, edit and delete handlers work on those
 * copies and on the rows of lstListeChamps, which must be kept in step. A row and its field are
 * matched by name (table name, dot, first column), because the list is sorted and its row numbers
 * say nothing about champs_. ValideOk checks the name, then moves the working fields and the
 * settings into table_. The notification, translation and trigger handlers work with table_ itself
 * instead.
 */
#include "database/qt/FConfigTable.h"

#include <QBrush>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "database/ConfigTable.h"
#include "database/FonctionsBaseTable.h"
#include "database/TextesEnClair.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/FAffichageLiens.h"
#include "database/qt/FChoixTableLiee.h"
#include "database/qt/FPtesChamp.h"
#include "database/qt/FTraductionTable.h"
#include "database/qt/FTriggers.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamLangues.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;
namespace ct = config_table;

TFenConfigTable* FenConfigTable = nullptr;
// Hook that opens the notification editor. While it is null, btnNotificationsClick does nothing.
TEditeurNotificationTable EditeurNotificationTable = nullptr;

namespace {

using plat::Q;

std::string S(const QString& t)
{
    return plat::DepuisQString(t);
}

// Runs a modal dialog whose class is deduced from the type of the global pointer, so callers need
// not name it. The global points to the dialog only while exec runs, because the dialog is a local
// destroyed on return; the other arguments are forwarded to its constructor.
template <class D, class... A>
int Execute(D*& global, A&&... arguments)
{
    D dialogue(std::forward<A>(arguments)...);
    global = &dialogue;
    const int resultat = dialogue.exec();
    global = nullptr;
    return resultat;
}

// Name, type, size and index come before the language columns, so label i goes into column 4 + i:
// the second language is in column 5. Must match the headings built in the constructor.
constexpr int kColonnesFixes = 4;

std::string LangueSpeciaux()
{
    return ParamLangues ? ParamLangues->DonneCode(0) : std::string();
}

} // namespace

// Builds the controls, loads them from table_, then connects the signals. table_ is dereferenced
// throughout and must not be null, while tables_ may be: the handlers then use an empty list.
TFenConfigTable::TFenConfigTable(QWidget* proprietaire, TTableBDD* table, TListeTables* tables)
    : plat::TDialogueBase(proprietaire), table_(table), tables_(tables)
{
    setObjectName("TFenConfigTable");
    codes_ = textes_en_clair::CodesLangues();
    auto* page = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    haut->addWidget(new QLabel(Q("Nom table :")));
    edtNomTable = new TEditIdentifiant(TEditIdentifiant::Casse::Minuscules);
    edtNomTable->setObjectName("edtNomTable");
    haut->addWidget(edtNomTable, 1);
    btnTraductionTable = new QPushButton(Q("Valeur de la table affichée"_ansi));
    btnTraductionTable->setObjectName("btnTraductionTable");
    haut->addWidget(btnTraductionTable);
    page->addLayout(haut);
    cacAccesPublicAutorise = new QCheckBox(
        Q("Accès public autorisé (Si coché - cette table sera accessible depuis un site Internet externe)"_ansi));
    cacAccesPublicAutorise->setObjectName("cacAccesPublicAutorise");
    cacTypeMultiUsers = new QCheckBox(Q(
        "La table fonctionne en mode multi-utilisateurs (associée à la table système : sys_multi_users)"_ansi));
    cacTypeMultiUsers->setObjectName("cacTypeMultiUsers");
    cacModifiableUsersViewers = new QCheckBox(Q("La table est accessible en création/modification/suppression pour les "
                                                "utilisateurs de type ACCES PARTIEL"_ansi));
    cacModifiableUsersViewers->setObjectName("cacModifiableUsersViewers");
    for (QCheckBox* c : {cacAccesPublicAutorise, cacTypeMultiUsers, cacModifiableUsersViewers})
        page->addWidget(c);
    auto* moteur = new QHBoxLayout;
    moteur->addWidget(new QLabel(Q("Moteur :")));
    cboMoteur = new QComboBox;
    cboMoteur->setObjectName("cboMoteur");
    // The order is relied on elsewhere: AfficheInfosMoteur takes index 0 as MyISAM and ValideOk
    // takes index 1 as InnoDB.
    cboMoteur->addItems({Q("MyISAM"), Q("InnoDB")});
    moteur->addWidget(cboMoteur);
    auto* infos = new QVBoxLayout;
    lblInfosMoteurs = new QLabel;
    lblInfosMoteurs->setObjectName("lblInfosMoteurs");
    lblInfosMoteurs->setWordWrap(true);
    lblInfosMoteurs2 = new QLabel(Q("Attention : la copie directe des fichiers tables pour sauvegarder la BDD n'est pas "
                                    "autorisée dans ce mode."_ansi));
    lblInfosMoteurs2->setObjectName("lblInfosMoteurs2");
    lblInfosMoteurs2->setWordWrap(true);
    infos->addWidget(lblInfosMoteurs);
    infos->addWidget(lblInfosMoteurs2);
    moteur->addLayout(infos, 1);
    moteur->addWidget(new QLabel(Q("Nombre de champs :")));
    edtNbChamps = new QLineEdit;
    edtNbChamps->setObjectName("edtNbChamps");
    edtNbChamps->setReadOnly(true);
    edtNbChamps->setAlignment(Qt::AlignRight);
    edtNbChamps->setMaximumWidth(60);
    moteur->addWidget(edtNbChamps);
    page->addLayout(moteur);

    QStringList entetes{Q("Nom du champ"), Q("Type"), Q("Nb caract."), Q("Index")};
    for (size_t i = 0; i < codes_.size(); ++i)
        entetes << Q((i == 0 ? "Langue de base : " : "Autre langue : ") + codes_[i]);
    lstListeChamps = ListeRapport(entetes);
    lstListeChamps->setObjectName("lstListeChamps");
    auto* milieu = new QHBoxLayout;
    milieu->addWidget(lstListeChamps, 1);
    auto* boutons = new QVBoxLayout;
    btnModifier = new QPushButton(Q("Modifier"));
    btnModifier->setObjectName("btnModifier");
    btnSupprimer = new QPushButton(Q("Supprimer"));
    btnSupprimer->setObjectName("btnSupprimer");
    boutons->addWidget(btnModifier);
    boutons->addWidget(btnSupprimer);
    auto* PanneauAjouter = new QGroupBox(Q("Ajouter"));
    PanneauAjouter->setObjectName("PanneauAjouter");
    auto* ajouts = new QVBoxLayout(PanneauAjouter);
    btnAjouter = new QPushButton(Q("Champ direct"));
    btnAjouter->setObjectName("btnAjouter");
    btnAjouterChampVirtuel = new QPushButton(Q("Champ virtuel"));
    btnAjouterChampVirtuel->setObjectName("btnAjouterChampVirtuel");
    btnCleSecondaire = new QPushButton(Q("Champ clé secondaire\nsur une autre table"_ansi));
    btnCleSecondaire->setObjectName("btnCleSecondaire");
    btnChampsPourFichiersEncapsules = new QPushButton(Q("Champs pour fichiers\nencapsulés"_ansi));
    btnChampsPourFichiersEncapsules->setObjectName("btnChampsPourFichiersEncapsules");
    btnChampsGoogleMaps = new QPushButton(Q("Champs pour géocodage\nGoogle Maps"_ansi));
    btnChampsGoogleMaps->setObjectName("btnChampsGoogleMaps");
    for (auto [b, n] : {std::pair{btnAjouter, "btnAjouter"}, std::pair{btnAjouterChampVirtuel, "btnAjouterChampVirtuel"},
                        std::pair{btnCleSecondaire, "btnCleSecondaire"},
                        std::pair{btnChampsPourFichiersEncapsules, "btnChampsPourFichiersEncapsules"},
                        std::pair{btnChampsGoogleMaps, "btnChampsGoogleMaps"}}) {
        b->setObjectName(n);
        ajouts->addWidget(b);
    }
    boutons->addWidget(PanneauAjouter);
    btnAfficherLiensTables = new QPushButton(Q("Afficher les liens avec la table"));
    btnAfficherLiensTables->setObjectName("btnAfficherLiensTables");
    btnNotifications = new QPushButton(Q("Notifications"));
    btnNotifications->setObjectName("btnNotifications");
    btnTriggers = new QPushButton(Q("Triggers"));
    btnTriggers->setObjectName("btnTriggers");
    for (QPushButton* b : {btnAfficherLiensTables, btnNotifications, btnTriggers})
        boutons->addWidget(b);
    boutons->addStretch(1);
    milieu->addLayout(boutons);
    page->addLayout(milieu, 1);
    btnOk = new QPushButton(Q("Ok"));
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(Q("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    page->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    resize(1100, 650);

    // Opening.
    setWindowTitle(Q(plat::Complete("Propriétés de la table <%s>"_ansi, {table_->Nom})));
    edtNomTable->setText(Q(table_->Nom));
    // For a system table such as sys_multi_users, the name, public access and multi-user controls
    // are greyed. The partial-access box is hidden but still loaded below, so ValideOk writes its
    // value back unchanged.
    if (table_->Nom.starts_with("sys_")) {
        edtNomTable->setEnabled(false);
        cacAccesPublicAutorise->setEnabled(false);
        cacTypeMultiUsers->setEnabled(false);
        cacModifiableUsersViewers->setVisible(false);
    }
    if (table_->Nom == "sys_users_connectes")
        for (QPushButton* b : {btnAjouter, btnModifier, btnSupprimer, btnCleSecondaire})
            b->setEnabled(false);
    for (const auto& c : table_->Champs)
        if (c) {
            // Copies, so that leaving with Annuler drops the field changes and the table keeps its
            // own fields.
            champs_.push_back(std::make_unique<TChampBDD>(*c, table_));
            RemplitLigneChamp(*champs_.back());
        }
    // Turned on after filling, so the rows are sorted once. From then on a row can move when its
    // name changes, and the row order can differ from the order of champs_.
    lstListeChamps->setSortingEnabled(true);
    lstListeChamps->sortByColumn(0, Qt::AscendingOrder);
    // Each column at its width, or its heading's with the sort indicator when that is wider.
    for (int c = 0; c < lstListeChamps->columnCount(); ++c)
        lstListeChamps->setColumnWidth(c, std::max(c == 0 ? 350 : c == 1 ? 120 : c == 2 ? 80 : c == 3 ? 60 : 300,
                                                   lstListeChamps->header()->sectionSizeHint(c)));
    if (QTreeWidgetItem* premiere = lstListeChamps->topLevelItem(0))
        lstListeChamps->setCurrentItem(premiere);
    cacAccesPublicAutorise->setChecked(table_->AccesPublicAutorise);
    cacTypeMultiUsers->setChecked(table_->TypeMultiUsers);
    cacModifiableUsersViewers->setChecked(table_->ModifiableUsersViewers);
    AfficheNombre();
    // Only the exact text MyISAM selects the first entry; anything else, even an empty engine,
    // shows as InnoDB and is stored as such on OK unless changed.
    cboMoteur->setCurrentIndex(table_->Moteur == "MyISAM" ? 0 : 1);
    btnNotifications->setVisible(cacAccesPublicAutorise->isChecked());
    AfficheInfosMoteur();
    ColoreLignes();
    remplissage_ = false;
    edtNomTable->setFocus();

    // Connected last, so that loading the controls above does not run the handlers. That is why
    // the visibility of btnNotifications and the engine text were set by hand.
    connect(btnOk, &QPushButton::clicked, this, &TFenConfigTable::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenConfigTable::reject);
    connect(edtNomTable, &QLineEdit::textChanged, this, &TFenConfigTable::edtNomTableChange);
    connect(cacAccesPublicAutorise, &QCheckBox::toggled, btnNotifications, &QWidget::setVisible);
    connect(cboMoteur, &QComboBox::currentIndexChanged, this, &TFenConfigTable::cboMoteurChange);
    connect(lstListeChamps, &QTreeWidget::itemDoubleClicked, this, &TFenConfigTable::ModifieChamp);
    connect(btnModifier, &QPushButton::clicked, this, &TFenConfigTable::ModifieChamp);
    connect(btnSupprimer, &QPushButton::clicked, this, &TFenConfigTable::btnSupprimerClick);
    connect(btnAjouter, &QPushButton::clicked, this, &TFenConfigTable::btnAjouterClick);
    connect(btnAjouterChampVirtuel, &QPushButton::clicked, this, &TFenConfigTable::btnAjouterChampVirtuelClick);
    connect(btnCleSecondaire, &QPushButton::clicked, this, &TFenConfigTable::btnCleSecondaireClick);
    connect(btnChampsPourFichiersEncapsules, &QPushButton::clicked, this,
            &TFenConfigTable::btnChampsPourFichiersEncapsulesClick);
    connect(btnChampsGoogleMaps, &QPushButton::clicked, this, &TFenConfigTable::btnChampsGoogleMapsClick);
    connect(btnAfficherLiensTables, &QPushButton::clicked, this, &TFenConfigTable::btnAfficherLiensTablesClick);
    connect(btnNotifications, &QPushButton::clicked, this, &TFenConfigTable::btnNotificationsClick);
    connect(btnTraductionTable, &QPushButton::clicked, this, &TFenConfigTable::btnTraductionTableClick);
    connect(btnTriggers, &QPushButton::clicked, this, &TFenConfigTable::btnTriggersClick);
}

TFenConfigTable::~TFenConfigTable() = default;

// Name as typed so far, not table_->Nom, which keeps the stored name until ValideOk. Full field
// names are built from this one.
std::string TFenConfigTable::Nom() const
{
    return S(edtNomTable->text());
}

// Writes a field into a row: the given one in place or, when ligne is null, a new one that the
// list then owns. Callers refresh the colours and the count themselves.
QTreeWidgetItem* TFenConfigTable::RemplitLigneChamp(const TChampBDD& champ, QTreeWidgetItem* ligne)
{
    const bool nouvelle = !ligne;
    if (nouvelle)
        ligne = new QTreeWidgetItem;
    ligne->setText(0, Q(champ.DonneNomCourt()));
    ligne->setText(1, Q(TChampBDD::DonneLibelleType(champ.Type)));
    // The size is left blank for a new row whose type is exactly one of these letters. The length
    // test is needed because find also accepts an empty type or a run such as DH.
    const bool sansTaille = nouvelle && std::string_view("TDHML").find(champ.Type) != std::string_view::npos &&
                            champ.Type.size() == 1;
    ligne->setText(2, sansTaille ? QString() : Q(champ.Taille));
    ligne->setText(3, Q(champ.Cle));
    // The labels are UTF-8 and go through QUtf8, unlike the other columns; Q would misread their
    // accented letters.
    const std::vector<std::string> libelles = textes_en_clair::LitLignes(champ.Textes, codes_);
    for (size_t i = 0; i < libelles.size(); ++i)
        ligne->setText(kColonnesFixes + static_cast<int>(i), plat::QUtf8(libelles[i]));
    if (nouvelle)
        lstListeChamps->addTopLevelItem(ligne);
    return ligne;
}

void TFenConfigTable::ColoreLignes()
{
    const std::string nom = Nom();
    for (int i = 0; i < lstListeChamps->topLevelItemCount(); ++i) {
        QTreeWidgetItem* r = lstListeChamps->topLevelItem(i);
        const std::string complet = nom + "." + S(r->text(0));
        // An empty brush, so a row whose new name matches none of the tests loses its earlier
        // colour.
        QBrush fond;
        // The dot comes just before the field name, so client.ID is green, while
        // commande.PID_CLIENT does not contain .ID and falls through to the next test, which makes
        // it yellow.
        if (complet.find(".ID") != std::string::npos)
            fond = QColor(192, 220, 192);
        else if (complet.find(".PID") != std::string::npos)
            fond = QColor(255, 255, 192);
        else if (complet.find(".SYS") != std::string::npos)
            fond = QColor(220, 220, 220);
        for (int c = 0; c < lstListeChamps->columnCount(); ++c)
            r->setBackground(c, fond);
    }
}

// Counts the rows, not champs_, so call it after the list has been updated.
void TFenConfigTable::AfficheNombre()
{
    edtNbChamps->setText(QString::number(lstListeChamps->topLevelItemCount()));
}

void TFenConfigTable::edtNomTableChange()
{
    // Must follow each change of the name: later searches compare a field's Nom with the typed
    // table name, dot and first column, and would find nothing under the old prefix.
    ct::RenommeChamps(champs_, Nom());
    ColoreLignes();
}

void TFenConfigTable::ModifieChamp()
{
    QTreeWidgetItem* r = lstListeChamps->currentItem();
    if (!r || Nom().empty())
        return;
    const std::string complet = Nom() + "." + S(r->text(0));
    auto it = std::find_if(champs_.begin(), champs_.end(), [&](const auto& c) { return c && c->Nom == complet; });
    if (it == champs_.end())
        return;
    // The iterator is used again after the dialog, so champs_ must not grow or shrink while it
    // runs. The last argument is false for an existing field and true for a new one, as in
    // AjouteNouveauChamp.
    if (Execute(FenPtesChamp, this, Nom(), it->get(), &champs_, false) != ResultatOk)
        return;
    // Passing r updates the row in place; the pointer stays valid even if the sorted list moves
    // the row.
    RemplitLigneChamp(**it, r);
    ColoreLignes();
}

// Common end of the direct, virtual and secondary key handlers, which only prepare the field. The
// dialog edits it before it joins champs_; on cancel the unique_ptr destroys it, and no row has
// been added.
void TFenConfigTable::AjouteNouveauChamp(std::unique_ptr<TChampBDD> champ)
{
    if (Execute(FenPtesChamp, this, Nom(), champ.get(), &champs_, true) != ResultatOk)
        return;
    champs_.push_back(std::move(champ));
    QTreeWidgetItem* ligne = RemplitLigneChamp(*champs_.back());
    lstListeChamps->setCurrentItem(ligne);
    AfficheNombre();
    ColoreLignes();
}

void TFenConfigTable::btnAjouterClick()
{
    AjouteNouveauChamp(std::make_unique<TChampBDD>(table_));
}

void TFenConfigTable::btnAjouterChampVirtuelClick()
{
    auto champ = std::make_unique<TChampBDD>(table_);
    champ->Type = "V";
    AjouteNouveauChamp(std::move(champ));
}

void TFenConfigTable::btnCleSecondaireClick()
{
    std::string liee;
    static const TListeTables aucune;
    if (Execute(FenChoixTableLiee, this, &liee, tables_ ? *tables_ : aucune) != ResultatOk)
        return;
    auto champ = std::make_unique<TChampBDD>(table_);
    // Built from the name as typed: in table commande, a link to client gives commande.PID_CLIENT,
    // which ColoreLignes shows in yellow.
    champ->Nom = Nom() + ".PID_" + plat::MajusculesAnsi(liee);
    champ->Taille = "32";
    AjouteNouveauChamp(std::move(champ));
}

// Adds ready-made fields without opening FenPtesChamp for each. A null result from
// AjouteChampSpecial adds no row; the count and the colours are refreshed once at the end.
void TFenConfigTable::AjouteSpeciaux(const std::vector<ct::TChampSpecial>& speciaux)
{
    for (const ct::TChampSpecial& s : speciaux)
        if (TChampBDD* c = ct::AjouteChampSpecial(champs_, table_, Nom(), s, LangueSpeciaux()))
            RemplitLigneChamp(*c);
    AfficheNombre();
    ColoreLignes();
}

void TFenConfigTable::btnChampsPourFichiersEncapsulesClick()
{
    std::string groupe;
    if (Execute(FenFichierEncapsule, this, &groupe, champs_) != ResultatOk)
        return;
    AjouteSpeciaux(ct::ChampsFichierEncapsule(groupe));
}

void TFenConfigTable::btnChampsGoogleMapsClick()
{
    // Checked first, so that a second click does not add the group again.
    if (ct::ContientChampsGeocodage(champs_)) {
        plat::Messages().Information("Champs de géocodage"_ansi,
                                     "Les champs spéciaux pour le géocodage Google Maps sont déjà existants"_ansi);
        return;
    }
    AjouteSpeciaux(ct::ChampsGeocodage());
    plat::Messages().Information("Champs de géocodage"_ansi,
                                 "Les Champs spéciaux pour le géocodage Google Maps ont été créés :\n"
                                 " - SYS_MAP_LONGITUDE,\n - SYS_MAP_LATITUDE,\n - SYS_MAP_ADRESSE_GEOCODEE,\n"
                                 " - SYS_MAP_QUALITE_GEOCODAGE"_ansi);
}

// Removes the field and its row, each only if found, so the geocoding group can be deleted even
// when some of its names are absent.
void TFenConfigTable::SupprimeChampParNom(const std::string& nomCourt)
{
    auto it = std::find_if(champs_.begin(), champs_.end(),
                           [&](const auto& c) { return c && c->DonneNomCourt() == nomCourt; });
    if (it != champs_.end())
        champs_.erase(it);
    for (int i = 0; i < lstListeChamps->topLevelItemCount(); ++i)
        if (S(lstListeChamps->topLevelItem(i)->text(0)).starts_with(nomCourt)) {
            // takeTopLevelItem only detaches the item, so it has to be deleted here; the loop then
            // stops, as the following rows have shifted.
            delete lstListeChamps->takeTopLevelItem(i);
            break;
        }
    AfficheNombre();
}

void TFenConfigTable::btnSupprimerClick()
{
    QTreeWidgetItem* r = lstListeChamps->currentItem();
    if (!r)
        return;
    const std::string complet = Nom() + "." + S(r->text(0));
    // The full name decides: a primary key or system field is refused, a geocoding field takes its
    // whole group with it after one confirmation, and only an ordinary field reaches the code
    // after the switch.
    switch (ct::GenreSuppression(complet)) {
    case ct::Suppression::ClePrimaire:
        plat::Messages().Information("Suppression",
                                     plat::Complete("Suppression de la clé primaire <%s> interdite"_ansi, {complet}));
        return;
    case ct::Suppression::Systeme:
        plat::Messages().Information("Suppression",
                                     plat::Complete("Suppression d'un champ système <%s> interdite"_ansi, {complet}));
        return;
    case ct::Suppression::Geocodage:
        if (!plat::Messages().Question("Suppression",
                                       "Confirmer la suppression des champs spéciaux pour le géocodage Google Maps :\n"
                                       " -  SYS_MAP_LONGITUDE,\n - SYS_MAP_LATITUDE,\n - SYS_MAP_ADRESSE_GEOCODEE,\n"
                                       " - SYS_MAP_QUALITE_GEOCODAGE"_ansi))
            return;
        for (std::string_view n : ct::kNomsGeocodage)
            SupprimeChampParNom(std::string(n));
        // The loop may have deleted the row r points to, so r must not be used after it.
        return;
    case ct::Suppression::Champ:
        break;
    }
    if (!plat::Messages().Question("Suppression", plat::Complete("Confirmer la suppression du champ <%s>", {complet})))
        return;
    auto it = std::find_if(champs_.begin(), champs_.end(), [&](const auto& c) { return c && c->Nom == complet; });
    if (it != champs_.end())
        champs_.erase(it);
    // Deleting the item also takes it out of the list, so the count below no longer includes it.
    delete r;
    AfficheNombre();
}

void TFenConfigTable::AfficheInfosMoteur()
{
    if (cboMoteur->currentIndex() == 0) {
        lblInfosMoteurs->setText(Q("Moteur par défaut de Vantortool pour sa rapidité et sa souplesse. Inconvénient : "
                                   "verrouillage complet de la table lors des opérations Insert, Update, Delete"_ansi));
        lblInfosMoteurs2->setVisible(false);
    } else {
        lblInfosMoteurs->setText(Q(
            "Avantage : verrouillage au niveau de l'enregistrement SEUL lors des opérations Insert, Update ou Delete. "
            "Meilleure performance car la table n'est pas bloquée. A utiliser pour les tables en synchronisation dans "
            "le sens poste vers serveur avec des volumes importants, des transmissions fréquentes, impliquant de "
            "nombreux postes."_ansi));
        lblInfosMoteurs2->setVisible(true);
    }
}

void TFenConfigTable::cboMoteurChange()
{
    // Ignored while the constructor is loading, which calls AfficheInfosMoteur itself.
    if (!remplissage_)
        AfficheInfosMoteur();
}

void TFenConfigTable::btnAfficherLiensTablesClick()
{
    static const TListeTables aucune;
    TFenAffichageLiens vue(this, tables_ ? *tables_ : aucune);
    // Execute is not used here because the links must be worked out before exec: when AfficheLiens
    // returns false, a message replaces the window. It is given the stored name, not the one being
    // typed.
    if (!vue.AfficheLiens(&table_->Nom, true)) {
        plat::Messages().Information("VantorTool", "Aucun lien avec une autre table n'a été détecté"_ansi);
        return;
    }
    FenAffichageLiens = &vue;
    vue.exec();
    FenAffichageLiens = nullptr;
}

void TFenConfigTable::btnNotificationsClick()
{
    if (!EditeurNotificationTable)
        return;
    // The editor works on this flag and on a copy of the parameters, so table_ stays untouched if
    // it is cancelled. A table without notification starts from default parameters.
    bool active = table_->Notification != nullptr;
    auto parametres = table_->Notification ? std::make_unique<TParamNotificationBDD>(*table_->Notification)
                                           : std::make_unique<TParamNotificationBDD>();
    if (!EditeurNotificationTable(this, active, *parametres, champs_, Nom()))
        return;
    // Accepting with active false drops the existing notification. This is stored at once, without
    // waiting for ValideOk.
    table_->Notification = active ? std::move(parametres) : nullptr;
}

void TFenConfigTable::btnTraductionTableClick()
{
    Execute(FenTraductionTable, this, table_);
}

void TFenConfigTable::btnTriggersClick()
{
    // Not const, unlike the other empty lists: a const one would make the whole conditional
    // expression const.
    static TListeTables aucune;
    Execute(FenTriggers, this, tables_ ? *tables_ : aucune, table_);
}

bool TFenConfigTable::ValideOk()
{
    const std::string nom = Nom();
    static const TListeTables aucune;
    // An empty result means the name is accepted; otherwise it is the message to show. Both name
    // checks come before the first write, so a refusal leaves table_ as it was.
    const std::string_view refus = table_bdd::ControleNomTable(nom, tables_ ? *tables_ : aucune, table_);
    if (!refus.empty()) {
        plat::Messages().Information("VantorTool", refus);
        SelectionneTexte(edtNomTable);
        return false;
    }
    // Compares against the old name in table_->Nom, so it has to run before the assignment below.
    if (!ConfirmeNomReserve(edtNomTable, nom, table_->Nom, true))
        return false;
    table_->Nom = nom;
    // Done while champs_ still holds the fields, before they are moved into the table.
    for (auto& c : champs_)
        if (c)
            ChangeTableDuChamp(*c, nom);
    table_->RemplaceChamps(std::move(champs_));
    champs_.clear();
    table_->AccesPublicAutorise = cacAccesPublicAutorise->isChecked();
    table_->TypeMultiUsers = cacTypeMultiUsers->isChecked();
    table_->ModifiableUsersViewers = cacModifiableUsersViewers->isChecked();
    table_->Moteur = cboMoteur->currentIndex() == 1 ? "InnoDB" : "MyISAM";
    return true;
}
