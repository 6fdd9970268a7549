/*
 * Puts a tree of insertable items beside a Scintilla memo and edits one SQL text there. Insertions
 * share one path: a handler fills TexteAInserer, then InsereTexte splices it into the memo and
 * moves the caret. Positions are 8-bit character offsets here but UTF-8 byte offsets in Scintilla,
 * so they are converted by requete_sql::PositionAnsi and PositionOctets at each crossing. The
 * caller's string is read in the constructor and written back only by btnOkClick, so Cancel leaves
 * it as it was. Zones must be lent before the first show, when the dialog otherwise builds its own
 * list.
 */
#include "database/qt/DlgRequeteSQL.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>
#include <Qsci/qscilexersql.h>

#include <algorithm>
#include <optional>

#include "base/Identifiants.h"
#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "database/RequeteSQL.h"
#include "database/qt/FAssistSousRequete.h"
#include "database/qt/OutilsRequetes.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "formula/qt/FFmlAjoutConstanteChaine.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

using namespace plat::litteraux;
namespace gr = requete_sql::groupes;

TDlgRequeteSQL* DlgRequeteSQL = nullptr;

namespace {

using outils_bdd::Bouton;
using outils_bdd::Execute;

using plat::A;
using plat::Q;

// A null node gives an empty caption, which lets TexteDuNoeud ask for a parent or grandparent that
// may not exist.
std::string Caption(const QTreeWidgetItem* n)
{
    return n ? A(n->text(0)) : std::string();
}

// The memo's text cut into lines at CR LF (a lone CR or LF also ends a line).
std::vector<std::string> Lignes(const std::string& texte)
{
    std::vector<std::string> lignes;
    std::string ligne;
    for (size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\r' || c == '\n') {
            lignes.push_back(ligne);
            ligne.clear();
            // Skips the LF of a CR LF pair, which would otherwise end a second line: "A\r\nB" must
            // give two lines, not three.
            if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n')
                ++i;
        } else {
            ligne += c;
        }
    }
    // The last line is pushed even when empty, so an empty text gives one empty line and "A\r\n"
    // gives "A" and "".
    lignes.push_back(ligne);
    return lignes;
}

} // namespace

// `requete` must not be null and must outlive the dialog, since the pointer is kept until
// btnOkClick writes through it. `tables` is copied here and not kept.
TDlgRequeteSQL::TDlgRequeteSQL(QWidget* proprietaire, std::string* requete, bool champsVirtuels,
                               const std::string* tables, int typeTraitement, bool motsCles, bool autresTables,
                               bool agregats, bool controleFlux, bool numeriques)
    : plat::TDialogueBase(proprietaire), TypeTraitement(typeTraitement), requete_(requete)
{
    setObjectName("TDlgRequeteSQL");
    setWindowTitle(Q("Requête SQL"_ansi));
    setMinimumSize(600, 150);
    auto* page = new QHBoxLayout(this);
    PanneauGauche = new QWidget;
    PanneauGauche->setObjectName("PanneauGauche");
    PanneauGauche->setFixedWidth(442);
    auto* gauche = new QVBoxLayout(PanneauGauche);
    gauche->setContentsMargins(0, 0, 0, 0);
    TWTablesChamps = new QTreeWidget;
    TWTablesChamps->setObjectName("TWTablesChamps");
    TWTablesChamps->setToolTip(Q("Liste des critères"_ansi));
    TWTablesChamps->setHeaderHidden(true);
    TWTablesChamps->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TWTablesChamps->setSelectionBehavior(QAbstractItemView::SelectRows);
    gauche->addWidget(TWTablesChamps, 1);
    MemInfosFonctions = new QPlainTextEdit;
    MemInfosFonctions->setObjectName("MemInfosFonctions");
    MemInfosFonctions->setReadOnly(true);
    MemInfosFonctions->setFixedHeight(249);
    // The help panel stays hidden until TWTablesChampsChange meets an item whose group has help.
    MemInfosFonctions->setVisible(false);
    gauche->addWidget(MemInfosFonctions);
    page->addWidget(PanneauGauche);

    auto* boutons = new QVBoxLayout;
    btnAjouter = Bouton("btnAjouter", "Ajouter >>", "Ajouter");
    btnSousFormule = Bouton("btnSousFormule", "Sous-formule");
    btnAjouterConstanteChaine = Bouton("btnAjouterConstanteChaine", "Constante chaîne"_ansi);
    btnAssistantRequete = Bouton("btnAssistantRequete", "Assistant", "Ajouter");
    for (QPushButton* b : {btnAjouter, btnSousFormule, btnAjouterConstanteChaine, btnAssistantRequete})
        boutons->addWidget(b);
    boutons->addStretch();
    page->addLayout(boutons);

    auto* droite = new QVBoxLayout;
    AdvMemo1 = new QsciScintilla;
    AdvMemo1->setObjectName("AdvMemo1");
    // In UTF-8 mode Scintilla counts positions in UTF-8 bytes, which is why the position code
    // below works on toUtf8() and not on the 8-bit text.
    AdvMemo1->setUtf8(true);
    // Lines typed with Enter then end in CR LF, like those the constructor loads.
    AdvMemo1->setEolMode(QsciScintilla::EolWindows);
    AdvMemo1->setLexer(new QsciLexerSQL(AdvMemo1));
    AdvMemo1->setWrapMode(QsciScintilla::WrapNone);
    AdvMemo1->installEventFilter(this);
    droite->addWidget(AdvMemo1, 1);
    btnOK = Bouton("btnOK", "OK");
    btnAnnuler = Bouton("btnAnnuler", "Annuler");
    droite->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    page->addLayout(droite, 1);

    // Completion list on Ctrl+Space.
    auto* completion = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Space), AdvMemo1);
    connect(completion, &QShortcut::activated, this,
            [this] { AdvMemo1->showUserList(1, QStringList{"SELECT", "WHERE"}); });
    // A user list only reports the chosen word and inserts nothing by itself, so the word goes
    // through TexteAInserer like the other insertions.
    connect(AdvMemo1, &QsciScintilla::userListActivated, this, [this](int, const QString& mot) {
        TexteAInserer = A(mot);
        InsereTexte();
    });

    connect(TWTablesChamps, &QTreeWidget::itemSelectionChanged, this, &TDlgRequeteSQL::TWTablesChampsChange);
    connect(TWTablesChamps, &QTreeWidget::itemDoubleClicked, this, &TDlgRequeteSQL::TWTablesChampsDblClick);
    connect(btnAjouter, &QPushButton::clicked, this, &TDlgRequeteSQL::AjouterClick);
    connect(btnSousFormule, &QPushButton::clicked, this, &TDlgRequeteSQL::btnSousFormule2Click);
    connect(btnAjouterConstanteChaine, &QPushButton::clicked, this, &TDlgRequeteSQL::btnAjouterConstanteChaineClick);
    connect(btnAssistantRequete, &QPushButton::clicked, this, &TDlgRequeteSQL::btnAssistantRequeteClick);
    connect(btnOK, &QPushButton::clicked, this, &TDlgRequeteSQL::btnOkClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    // The tree.
    if (tables) {
        Tables = *tables;
        ChampsTables = std::make_unique<TListeStrings>();
        // Without a database description the group is still created, and ChampsTables stays an
        // empty list rather than null.
        if (GestionnaireBDD)
            GestionnaireBDD->ListeChamps(*ChampsTables, Tables,
                                         champsVirtuels ? std::nullopt : std::optional<std::string>("V"));
        QTreeWidgetItem* groupe = AjouteGroupe(gr::ChampsTables);
        for (int i = 0; i < ChampsTables->DonneNombre(); ++i)
            if (const std::string* c = ChampsTables->DonneChaine(i))
                new QTreeWidgetItem(groupe, QStringList{Q(requete_sql::NomChampAffiche(*c))});
    }
    if (autresTables) {
        QTreeWidgetItem* groupe = AjouteGroupe(gr::AutresTables);
        if (GestionnaireBDD) {
            // The sorting acts on the shared description itself, not on a copy, and comes before
            // the walk because the nodes are created in that order.
            GestionnaireBDD->TrieTables();
            for (const auto& t : GestionnaireBDD->Tables) {
                t->TrieChamps();
                // Here tables are at the second level and their fields at the third, so
                // TexteDuNoeud has to look at the grandparent too.
                auto* noeud = new QTreeWidgetItem(groupe, QStringList{Q(t->Nom)});
                for (const auto& c : t->Champs)
                    if (champsVirtuels || c->Type != "V")
                        new QTreeWidgetItem(noeud, QStringList{Q(requete_sql::NomChampAffiche(c->DonneNomMajuscules()))});
            }
        }
        AjouteGroupe(gr::Operateurs);
    }
    // The groups appear in the order of this array. Strings and dates/times are shown whatever the
    // options say.
    const std::pair<std::string_view, bool> suivants[] = {
        {gr::MotsCles, motsCles}, {gr::Agregats, agregats},     {gr::ControleFlux, controleFlux},
        {gr::Chaines, true},      {gr::Numeriques, numeriques}, {gr::DatesHeures, true},
    };
    for (const auto& [caption, montre] : suivants)
        if (montre)
            AjouteGroupe(caption);
    TWTablesChamps->collapseAll();

    // The separator goes between lines and not after the last: three parts give two CR LF, so
    // loading adds no empty line at the end.
    const std::vector<std::string> lignes = requete_sql::DecoupeLignes(*requete_);
    std::string texte;
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (i)
            texte += "\r\n";
        texte += lignes[i];
    }
    AdvMemo1->setText(Q(texte));
    // The assistant relies on Tables and ChampsTables, which are filled only when `tables` was
    // given.
    btnAssistantRequete->setVisible(tables != nullptr);
}

TDlgRequeteSQL::~TDlgRequeteSQL() = default;

// The caption is also the key of the group: ElementsGroupe finds the items by it, and TexteDuNoeud
// and GroupeAvecAide compare it later. A caption changed only for display would break those tests.
QTreeWidgetItem* TDlgRequeteSQL::AjouteGroupe(std::string_view caption)
{
    auto* groupe = new QTreeWidgetItem(TWTablesChamps, QStringList{Q(caption)});
    for (const std::string& e : requete_sql::ElementsGroupe(caption))
        new QTreeWidgetItem(groupe, QStringList{Q(e)});
    return groupe;
}

// The list is borrowed and never deleted here, so it must outlive its use by the dialog. A
// non-null list makes ChargeListeZones keep it; with null the dialog may still build its own.
void TDlgRequeteSQL::FixeListeZones(TListeTabStrings* zones)
{
    listeZones_ = zones;
    listeZonesExterne_ = true;
}

void TDlgRequeteSQL::showEvent(QShowEvent* e)
{
    TDialogueBase::showEvent(e);
    // Qt can send several show events to one window. The flag limits FormShow to the first,
    // otherwise a later show would undo the user's resizing and send the caret back to the start.
    if (montre_)
        return;
    montre_ = true;
    FormShow();
}

void TDlgRequeteSQL::FormShow()
{
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QSize taille = ecran->size();
        // Three quarters of the screen, but not below the minimum size: 1920 x 1080 gives 1440 x
        // 810, while a width of 640 gives 480 and is raised to 600.
        resize(std::max(600, taille.width() * 3 / 4), std::max(150, taille.height() * 3 / 4));
    }
    ChargeListeZones();
    PositionneCurseur(0);
    if (!StructureQRBCourante)
        btnSousFormule->setVisible(false);
}

void TDlgRequeteSQL::ChargeListeZones()
{
    // A lent list takes precedence. For the two form step types no list is built, so listeZones_
    // can stay null and is handed to the sub-formula editor as null.
    if (!StructureQRBCourante || listeZones_ || TypeTraitement == TRAITEMENT_FORMULAIRE_STANDARD ||
        TypeTraitement == TRAITEMENT_FORMULAIRE_MULTI_LIGNES)
        return;
    zonesPossedees_ = std::make_unique<TListeTabStrings>();
    StructureQRBCourante->RecenseZones(*zonesPossedees_, false, true, false, false);
    zonesPossedees_->TrieCroissant();
    // zonesPossedees_ owns the list and listeZones_ only points to it, which lets the rest of the
    // code ignore whether the list is lent or owned.
    listeZones_ = zonesPossedees_.get();
}

bool TDlgRequeteSQL::eventFilter(QObject* objet, QEvent* e)
{
    // The memo losing the focus keeps its caret (AdvMemo2Exit).
    if (objet == AdvMemo1 && e->type() == QEvent::FocusOut) {
        // Scintilla gives a UTF-8 byte offset. An "é" takes two bytes there but one 8-bit
        // character, so a caret just after a leading "é" goes from 2 to 1.
        const std::string octets = AdvMemo1->text().toUtf8().toStdString();
        PositionCurseur = requete_sql::PositionAnsi(
            octets, static_cast<int>(AdvMemo1->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS)));
    }
    // The filter only observes: the event is passed on, so the memo still handles its loss of
    // focus.
    return TDialogueBase::eventFilter(objet, e);
}

// Three kinds of node are database names and go through EncadreNomSQL: fields directly under
// ChampsTables, tables directly under AutresTables, and fields one level deeper under those
// tables. Other items are inserted exactly as displayed.
std::string TDlgRequeteSQL::TexteDuNoeud(const QTreeWidgetItem* noeud) const
{
    const QTreeWidgetItem* parent = noeud->parent();
    const QTreeWidgetItem* grandParent = parent ? parent->parent() : nullptr;
    const std::string caption = Caption(noeud);
    const std::string p = Caption(parent);
    if (p == gr::ChampsTables || p == gr::AutresTables || Caption(grandParent) == gr::AutresTables)
        return EncadreNomSQL(caption);
    return caption;
}

void TDlgRequeteSQL::TWTablesChampsChange()
{
    MemInfosFonctions->clear();
    // Cleared before any test, so that an empty selection or a group heading leaves nothing
    // pending and the add button then does nothing.
    TexteAInserer.clear();
    const QList<QTreeWidgetItem*> selection = TWTablesChamps->selectedItems();
    const QTreeWidgetItem* noeud = selection.isEmpty() ? nullptr : selection.front();
    if (!noeud)
        return;
    if (noeud->parent())
        TexteAInserer = TexteDuNoeud(noeud);
    if (noeud->parent() && requete_sql::GroupeAvecAide(Caption(noeud->parent()))) {
        MemInfosFonctions->setVisible(true);
        for (const std::string& l : requete_sql::AideFonction(Caption(noeud)))
            MemInfosFonctions->appendPlainText(Q(l));
    } else {
        MemInfosFonctions->setVisible(false);
    }
}

void TDlgRequeteSQL::TWTablesChampsDblClick()
{
    const QList<QTreeWidgetItem*> selection = TWTablesChamps->selectedItems();
    const QTreeWidgetItem* noeud = selection.isEmpty() ? nullptr : selection.front();
    // Group headings have no parent and are not insertable; a double-click on one leaves the text
    // alone.
    if (!noeud || !noeud->parent())
        return;
    // Computed again from the node, because a sub-formula, a constant or a completion word may
    // have replaced the pending text while the selection stayed the same.
    TexteAInserer = TexteDuNoeud(noeud);
    InsereTexte();
}

void TDlgRequeteSQL::AjouterClick()
{
    // The pending text is not cleared by an insertion, so clicking again inserts it again.
    InsereTexte();
}

std::string TDlgRequeteSQL::TexteMemo() const
{
    return A(AdvMemo1->text());
}

void TDlgRequeteSQL::InsereTexte()
{
    if (TexteAInserer.empty())
        return;
    const std::string octets = AdvMemo1->text().toUtf8().toStdString();
    // The start of the selection is the insertion point; selected text is kept and pushed to the
    // right, not replaced.
    const int debut = static_cast<int>(AdvMemo1->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART));
    PositionCurseur = requete_sql::PositionAnsi(octets, debut);
    std::string texte = TexteMemo();
    // Bounded by the length because std::string::insert throws when the position is past the end.
    const size_t p = std::min(texte.size(), static_cast<size_t>(PositionCurseur));
    texte.insert(p, TexteAInserer);
    AdvMemo1->setText(Q(texte));
    // setText replaces the whole document and loses the caret, so it is put back just after the
    // insertion: "NOM" inserted at 7 leaves it at 10.
    PositionCurseur = PositionneCurseur(static_cast<int>(p + TexteAInserer.size()));
}

int TDlgRequeteSQL::PositionneCurseur(int position)
{
    AdvMemo1->setFocus();
    const std::string octets = AdvMemo1->text().toUtf8().toStdString();
    // The end is the whole text's length in 8-bit characters, not bytes: "é" alone has 2 bytes and
    // gives 1.
    const int fin = requete_sql::PositionAnsi(octets, static_cast<int>(octets.size()));
    if (position < 0 || position > fin)
        position = fin;
    AdvMemo1->SendScintilla(QsciScintilla::SCI_GOTOPOS,
                            static_cast<unsigned long>(requete_sql::PositionOctets(octets, position)));
    return position;
}

void TDlgRequeteSQL::btnSousFormule2Click()
{
    std::string formule;
    TDlgFormule editeur(this, &formule, listeZones_);
    if (!editeur.Execute())
        return;
    TexteAInserer.clear();
    const bool numerique =
        plat::Messages().Question("Type de la sous-formule paramétrée"_ansi, "La sous-formule est-elle de type numérique ?"_ansi);
    // A numeric formula F gives #[F]#; otherwise the marker is placed between quotes, '#[F]#', so
    // that it sits inside an SQL string literal.
    TexteAInserer = numerique ? "#[" + formule + "]#" : "'#[" + formule + "]#'";
    InsereTexte();
}

void TDlgRequeteSQL::btnAjouterConstanteChaineClick()
{
    std::string texte;
    TFenFmlAjoutConstanteChaine dialogue(this, &texte);
    const bool ok = Execute(dialogue, FenFmlAjoutConstanteChaine);
    if (!ok)
        return;
    // Assigned only after OK, so a cancelled dialog leaves the previous pending text in place.
    TexteAInserer = texte;
    InsereTexte();
}

void TDlgRequeteSQL::btnAssistantRequeteClick()
{
    using requete_sql::GenreSousRequete;
    // Cleared first, so that leaving the assistant at any step leaves nothing for the add button
    // to insert.
    TexteAInserer.clear();
    std::string libelle;
    if (TFenAssistChoixRqte d(this, &libelle); d.exec() != ResultatOk)
        return;
    GenreSousRequete genre{};
    if (!requete_sql::GenreDuLibelle(libelle, genre))
        return;
    if (genre == GenreSousRequete::DateHeure) {
        std::string date, heure;
        if (TFenAssistDateHeure d(this, Tables, &date, &heure); d.exec() != ResultatOk)
            return;
        // A list left without a choice ends the assistant as a Cancel does.
        if (date.empty() || heure.empty())
            return;
        TexteAInserer = requete_sql::ComposeDateHeure(date, heure);
    } else {
        std::string table;
        if (TFenAssistTbl d(this, &table); d.exec() != ResultatOk || table.empty())
            return;
        std::string champ;
        // A count needs no field, so `champ` stays empty and its dialog is skipped. A sum passes
        // true to the field dialog, the other kinds false.
        if (genre != GenreSousRequete::Compter) {
            TFenAssistChmp d(this, table, &champ, genre == GenreSousRequete::Sommer);
            if (d.exec() != ResultatOk || champ.empty())
                return;
        }
        TexteAInserer = requete_sql::ComposeSousRequete(genre, table, champ, DonneConditionLien(table));
    }
    InsereTexte();
}

std::string TDlgRequeteSQL::DonneConditionLien(const std::string& table) const
{
    // ChampsTables is null when the dialog was opened without tables, and is then passed on as
    // null.
    return GestionnaireBDD ? requete_sql::DonneConditionLien(*GestionnaireBDD, table, ChampsTables.get()) : std::string();
}

void TDlgRequeteSQL::btnOkClick()
{
    // The memo text is cut into lines, joined in the stored form, then normalised. Without a
    // database description the field names stay as typed.
    std::string texte = requete_sql::JointLignes(Lignes(TexteMemo()));
    if (GestionnaireBDD)
        requete_sql::NormaliseNomsChamps(texte, *GestionnaireBDD);
    *requete_ = texte;
    accept();
}
