/*
 * Two dialogs for uniqueness checks: one shows the checks in two ordered lists, errors and
 * warnings, and the other edits a single check. While the list dialog is open the rows themselves
 * hold the data as text; the caller's structure is read once at construction and rebuilt from the
 * rows on OK. To add or modify, the list dialog hands the editor pointers to a local row copy, and
 * takes that copy back into a list only when the editor is accepted. The type of a check decides
 * which list its row belongs to, so an edit can move it from one to the other.
 */
#include "database/qt/FListeConditionsUnicites.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

#include "base/ListeTabStrings.h"
#include "base/qt/VuesListes.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/DlgFiltreBDD.h"
#include "database/qt/DlgRequeteSQL.h"
#include "database/qt/OutilsRequetes.h"
#include "designer/StructListeUnicites.h"
#include "formula/qt/FDlgFml.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;

TFenListeConditionsUnicites* FenListeConditionsUnicites = nullptr;
TFenCtrlUniciteEnreg* FenCtrlUniciteEnreg = nullptr;

namespace {

using outils_bdd::Bouton;
using outils_bdd::Execute;

// Shown in the condition column in place of an empty condition. LitLigne turns it back into an
// empty text, so it never reaches the editor or the saved structure.
constexpr std::string_view AucuneCondition = "Aucune condition";

using plat::A;
using plat::Q;

// Without `couleur` the label keeps its default colour; with "navy" the style sheet becomes
// "color: navy".
QLabel* Texte(std::string_view texte, const char* couleur = nullptr)
{
    auto* l = new QLabel(Q(texte));
    l->setWordWrap(true);
    if (couleur)
        l->setStyleSheet(QString("color: %1").arg(couleur));
    return l;
}

// Read-only, because the text shown is a copy of a value that is changed through the button beside
// it.
QPlainTextEdit* Memo(const char* nom)
{
    auto* m = new QPlainTextEdit;
    m->setObjectName(nom);
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->setFixedHeight(56);
    return m;
}

// The texts of a row: condition (empty for "Aucune condition"), control, message, two types.
struct TLigneUnicite {
    // The types are kept as decimal texts: typeUnicite "1" is an error and "2" a warning;
    // typeControle "0" is a standard filter and "1" a complete query.
    std::string condition, controle, message, typeUnicite, typeControle;
};

// Reads the columns in the order in which EcritLigne writes them; the two functions must change
// together, along with the headings in CreeListe.
TLigneUnicite LitLigne(const QTreeWidgetItem* e)
{
    TLigneUnicite l{A(e->text(0)), A(e->text(1)), A(e->text(2)), A(e->text(3)), A(e->text(4))};
    if (l.condition == AucuneCondition)
        l.condition.clear();
    return l;
}

void EcritLigne(QTreeWidgetItem* e, const TLigneUnicite& l)
{
    e->setText(0, Q(l.condition.empty() ? AucuneCondition : std::string_view(l.condition)));
    e->setText(1, Q(l.controle));
    e->setText(2, Q(l.message));
    e->setText(3, Q(l.typeUnicite));
    e->setText(4, Q(l.typeControle));
}

// Gives the first selected row, or -1 when nothing is selected.
int LigneCourante(QTreeWidget* vue)
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(vue);
    return lignes.empty() ? -1 : lignes.front();
}

} // namespace

// The page layout must exist before CreeListe, which adds to it, and both lists must exist before
// AjouteLigne, which picks one. A null `liste` gives an empty dialog.
TFenListeConditionsUnicites::TFenListeConditionsUnicites(QWidget* proprietaire, const std::string& tables,
                                                         const TListeTabStrings* zones, TStructListeUnicites* liste)
    : plat::TDialogueBase(proprietaire), tables_(tables), zones_(zones), liste_(liste)
{
    setObjectName("TFenListeConditionsUnicites");
    setWindowTitle(Q("Conditions d'unicités"_ansi));
    auto* page = new QVBoxLayout(this);
    lstListeUnicitesErreur =
        CreeListe("lstListeUnicitesErreur", "erreur", "Contrôles d'unicités : ERREUR si doublons"_ansi,
                  btnAjouterUniciteErreur, btnModifierUniciteErreur, btnSupprimerUniciteErreur, "1");
    lstListeUnicitesAvertissement =
        CreeListe("lstListeUnicitesAvertissement", "avertissement", "Contrôles d'unicités : AVERTISSEMENT si doublons"_ansi,
                  btnAjouterUniciteAvertissement, btnModifierUniciteAvertissement, btnSupprimerUniciteAvertissement, "2");
    page->addWidget(Texte(
        "L'application VantorTool teste les conditions d'application d'un contrôle d'unicité dans l'ordre des listes "
        "ci-dessus. La priorité est donnée aux contrôles d'unicités produisant une ERREUR, les AVERTISSEMENTS sont "
        "traités après. Dès qu'un contrôle d'unicité applicable est trouvé, les autres contrôles d'unicité sont "
        "ignorés."_ansi));
    btnOK = Bouton("btnOK", "OK");
    btnAnnuler = Bouton("btnAnnuler", "Annuler");
    page->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenListeConditionsUnicites::btnOKClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    resize(1100, 640);

    // The rows take copies of the texts, so the structure stays untouched until OK. Rows keep
    // their relative order within each list, but a stored sequence of warning then error is shown
    // split over the two lists.
    if (liste_)
        for (const auto& u : liste_->Controles)
            AjouteLigne(u->ConditionApplicationUnicite, u->ControleUnicite, u->MessageUnicite,
                        plat::FormateEntier(u->TypeUnicite), plat::FormateEntier(u->TypeControle));
}

// Adds a title, a list and its button row to the page, and returns the new buttons through the
// reference parameters. `type` is captured as a pointer by the add button's connection, so it must
// outlive the dialog; the callers pass string literals.
QTreeWidget* TFenListeConditionsUnicites::CreeListe(const char* nom, const char* prefixe, std::string_view titre,
                                                    QPushButton*& ajouter, QPushButton*& modifier,
                                                    QPushButton*& supprimer, const char* type)
{
    // The cast relies on the constructor having installed a QVBoxLayout.
    auto* page = static_cast<QVBoxLayout*>(layout());
    page->addWidget(Texte(titre));
    QTreeWidget* vue = ListeRapport({Q("Condition d'application"), Q("Unicité"_ansi), Q("Message d'alerte"),
                                     Q("Type unicité"_ansi), Q("Type contrôle"_ansi)});
    vue->setObjectName(nom);
    // Several rows can be selected for deletion, while Modifie takes only the first.
    vue->setSelectionMode(QAbstractItemView::ExtendedSelection);
    vue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vue->header()->setStretchLastSection(false);
    vue->setColumnWidth(0, 400);
    vue->setColumnWidth(2, 300);
    vue->setColumnWidth(3, 100);
    vue->setColumnWidth(4, 100);
    vue->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    page->addWidget(vue, 1);
    // Completes the object names of the three edit buttons: type "1" gives
    // btnAjouterUniciteErreur, for example.
    const QString base = QString("Unicite") + (type[0] == '1' ? "Erreur" : "Avertissement");
    auto* boutons = new QHBoxLayout;
    ajouter = Bouton("btnAjouter" + base, "+", "Ajouter");
    modifier = Bouton("btnModifier" + base, "...", "Modifier");
    supprimer = Bouton("btnSupprimer" + base, "-", "Supprimer");
    boutons->addWidget(ajouter);
    boutons->addWidget(modifier);
    boutons->addWidget(supprimer);
    // The move buttons follow another naming pattern: prefix "erreur" gives
    // btn_unicite_erreur_position_debut for the first.
    const QString p = QString("btn_unicite_%1_").arg(prefixe);
    static constexpr const char* suffixes[] = {"position_debut", "recule_un", "avance_un", "position_fin"};
    static constexpr std::string_view fleches[] = {"|<", "<", ">", ">|"};
    // These functions move the row of the view and take a second argument, which is passed as null
    // here because the rows carry nothing besides their texts. The order matches `suffixes` and
    // `fleches`.
    void (*deplacements[])(QTreeWidget*, std::nullptr_t) = {MonteLigneEnHaut, MonteLigne, DescendLigne,
                                                          DescendLigneEnBas};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = Bouton(p + suffixes[i], fleches[i]);
        boutons->addWidget(b);
        // The view and the function pointer are copied into the lambda, since the locals they come
        // from end with this call.
        connect(b, &QPushButton::clicked, this, [vue, f = deplacements[i]] { f(vue, nullptr); });
    }
    boutons->addStretch();
    page->addLayout(boutons);
    connect(ajouter, &QPushButton::clicked, this, [this, type] { Ajoute(type); });
    connect(modifier, &QPushButton::clicked, this, [this, vue] { Modifie(vue); });
    connect(vue, &QTreeWidget::itemDoubleClicked, this, [this, vue] { Modifie(vue); });
    connect(supprimer, &QPushButton::clicked, this, [this, vue] { Supprime(vue); });
    return vue;
}

// Appends the row to the list that its type calls for: "1" goes to the errors, and any other text
// to the warnings.
void TFenListeConditionsUnicites::AjouteLigne(const std::string& condition, const std::string& controle,
                                              const std::string& message, const std::string& typeUnicite,
                                              const std::string& typeControle)
{
    QTreeWidget* vue = typeUnicite == "1" ? lstListeUnicitesErreur : lstListeUnicitesAvertissement;
    // Creating the item with the view as parent appends it and gives the view its ownership.
    EcritLigne(new QTreeWidgetItem(vue), {condition, controle, message, typeUnicite, typeControle});
}

// Opens the editor on an empty check of the clicked list's type, with a standard filter. The user
// may choose the other type there: adding from the error list and picking the warning option
// returns "2", and the row lands in the warning list.
void TFenListeConditionsUnicites::Ajoute(const char* type)
{
    TLigneUnicite l{{}, {}, {}, type, "0"};
    TFenCtrlUniciteEnreg d(this, tables_, zones_, &l.controle, &l.message, &l.condition, &l.typeUnicite,
                           &l.typeControle);
    const bool ok = Execute(d, FenCtrlUniciteEnreg);
    if (ok)
        AjouteLigne(l.condition, l.controle, l.message, l.typeUnicite, l.typeControle);
}

// The editor may write into `l` before it is accepted, so the row itself is rewritten only after
// OK; Cancel just drops the copy.
void TFenListeConditionsUnicites::Modifie(QTreeWidget* vue)
{
    const int i = LigneCourante(vue);
    if (i < 0)
        return;
    QTreeWidgetItem* e = vue->topLevelItem(i);
    TLigneUnicite l = LitLigne(e);
    // Saved apart because the editor overwrites l.typeUnicite through its pointer.
    const std::string ancienType = l.typeUnicite;
    TFenCtrlUniciteEnreg d(this, tables_, zones_, &l.controle, &l.message, &l.condition, &l.typeUnicite,
                           &l.typeControle);
    const bool ok = Execute(d, FenCtrlUniciteEnreg);
    if (!ok)
        return;
    // An unchanged type keeps the row in its place, which matters because the order of the rows
    // sets the order in which the checks are tried.
    if (l.typeUnicite == ancienType) {
        EcritLigne(e, l);
        return;
    }
    // A changed type, such as "1" to "2", moves the check to the end of the other list.
    // takeTopLevelItem hands over ownership of the old item, hence the delete; `e` must not be
    // used afterwards.
    delete vue->takeTopLevelItem(i);
    AjouteLigne(l.condition, l.controle, l.message, l.typeUnicite, l.typeControle);
}

// Asks for confirmation only if something is selected, then removes the whole selection. The null
// first argument goes with rows that have no data attached.
void TFenListeConditionsUnicites::Supprime(QTreeWidget* vue)
{
    if (LigneCourante(vue) < 0)
        return;
    if (!plat::Messages().Question("Suppression", "Confirmer la suppression du contrôle d'unicité"_ansi))
        return;
    SupprimeLignesSelectionnees(nullptr, vue);
}

void TFenListeConditionsUnicites::btnOKClick()
{
    // With a null structure OK closes the dialog without storing anything.
    if (liste_) {
        // Emptying first loses nothing, because the rows hold their own copy of the texts.
        liste_->Vide();
        // Errors are stored before warnings, each list from top to bottom, so the saved order is
        // the priority order announced in the dialog.
        for (QTreeWidget* vue : {lstListeUnicitesErreur, lstListeUnicitesAvertissement})
            for (int i = 0; i < vue->topLevelItemCount(); ++i) {
                // LitLigne is used rather than the raw cells so that the "Aucune condition" label
                // is stored as an empty condition.
                const TLigneUnicite l = LitLigne(vue->topLevelItem(i));
                auto u = std::make_unique<TStructUneUnicite>();
                u->ConditionApplicationUnicite = l.condition;
                u->ControleUnicite = l.controle;
                u->MessageUnicite = l.message;
                u->TypeUnicite = static_cast<std::int32_t>(plat::LitEntierDefaut(l.typeUnicite, 1));
                u->TypeControle = static_cast<std::int32_t>(plat::LitEntierDefaut(l.typeControle, 0));
                liste_->Controles.push_back(std::move(u));
            }
    }
    accept();
}

// The five text pointers are dereferenced without a test and must stay valid as long as the
// dialog. The formula buttons write through them at once, before OK, and only the two types wait
// for ValideOk; a caller that wants Cancel to change nothing must therefore pass copies, as Ajoute
// and Modifie do.
TFenCtrlUniciteEnreg::TFenCtrlUniciteEnreg(QWidget* proprietaire, const std::string& tables,
                                           const TListeTabStrings* zones, std::string* controle, std::string* message,
                                           std::string* condition, std::string* typeUnicite, std::string* typeControle)
    : plat::TDialogueBase(proprietaire), tables_(tables), zones_(zones), controle_(controle), message_(message),
      condition_(condition), typeUnicite_(typeUnicite), typeControle_(typeControle)
{
    setObjectName("TFenCtrlUniciteEnreg");
    setWindowTitle(Q("Contrôle unicité"_ansi));
    auto* page = new QVBoxLayout(this);
    auto* cadreUnicite = new QGroupBox(Q("Conséquence si doublon détecté"_ansi));
    auto* l1 = new QVBoxLayout(cadreUnicite);
    // The order of the items matters: ValideOk stores the index plus 1, so the first item is type
    // 1 (error) and the second type 2 (warning).
    grpTypeUnicite = new TGroupeRadio({Q("Affichage message d'erreur - enregistrement refusé"_ansi),
                                       Q("Affichage message d'avertissement - enregistrement validé"_ansi)},
                                      1);
    grpTypeUnicite->setObjectName("grpTypeUnicite");
    l1->addWidget(grpTypeUnicite);
    page->addWidget(cadreUnicite);
    auto* cadreControle = new QGroupBox(Q("Type de contrôle d'unicité"_ansi));
    auto* l2 = new QVBoxLayout(cadreControle);
    // Here the index is stored as it is: 0 for standard, 1 for advanced.
    grpTypeControle = new TGroupeRadio({"Standard", Q("Avancé"_ansi)}, 2);
    grpTypeControle->setObjectName("grpTypeControle");
    // Stays disabled, like the filter button below, until TimerTimer enables both.
    grpTypeControle->setEnabled(false);
    l2->addWidget(grpTypeControle);
    page->addWidget(cadreControle);

    page->addWidget(Texte("Le principe général du contrôle d'unicité est une requête SQL de type : SELECT count(*)  "
                          "FROM table WHERE filtre"_ansi));
    page->addWidget(Texte("Si la requête renvoie un résultat supérieur à 0, il y a doublon et un message d'alerte "
                          "est affiché."_ansi));
    // The standard and advanced explanations are separate widgets so that AppliqueMode can show
    // one and hide the other as a block.
    lblInfoControleStandard = new QWidget;
    lblInfoControleStandard->setObjectName("lblInfoControleStandard");
    auto* standard = new QVBoxLayout(lblInfoControleStandard);
    standard->setContentsMargins(0, 0, 0, 0);
    QLabel* s0 = Texte("Vous paramétrez la partie en rouge, la partie en bleue est automatiquement générée comme "
                       "dans l'exemple ci-dessous :"_ansi);
    s0->setObjectName("lblInfoControleStandard0");
    auto* exemple = new QHBoxLayout;
    QLabel* s1 = Texte("SELECT count(*) FROM table WHERE table.ID_TABLE <> {table.ID_TABLE} AND ", "navy");
    s1->setObjectName("lblInfoControleStandard1");
    // Without wrapping, the generated part stays on one line, directly followed by the red part
    // that the user supplies.
    s1->setWordWrap(false);
    QLabel* s2 = Texte("filtre", "red");
    s2->setObjectName("lblInfoControleStandard2");
    exemple->addWidget(s1);
    exemple->addWidget(s2);
    exemple->addStretch();
    QLabel* e1 = Texte("Exemple filtre 1 : IDENTIFICATION.RAISON_SOC = {IDENTIFICATION.RAISON} AND "
                       "IDENTIFICATION.VILLE = {IDENTIFICATION.VILLE} : Cherche les fiches ayant la même raison "
                       "sociale et la même ville"_ansi);
    e1->setObjectName("lblExempleStandard1");
    QLabel* e2 = Texte("Exemple filtre 2 : IDENTIFICATION.TELEPHONE Termine par "
                       "#Extrait[IDENTIFICATION.TELEPHONE;-6] : Cherche les fiches dont les 6 derniers chiffres du "
                       "numéro de téléphone sont identiques"_ansi);
    e2->setObjectName("lblExempleStandard2");
    standard->addWidget(s0);
    standard->addLayout(exemple);
    standard->addWidget(e1);
    standard->addWidget(e2);
    page->addWidget(lblInfoControleStandard);
    lblInfoControleAvance = new QWidget;
    lblInfoControleAvance->setObjectName("lblInfoControleAvance");
    auto* avance = new QVBoxLayout(lblInfoControleAvance);
    avance->setContentsMargins(0, 0, 0, 0);
    QLabel* a0 = Texte("Vous paramétrez l'ensemble de la requête comme sous la forme ci-dessous :"_ansi);
    a0->setObjectName("lblInfoControleAvance0");
    QLabel* a1 = Texte("SELECT count(*) FROM table WHERE filtre", "red");
    a1->setObjectName("lblInfoControleAvance1");
    avance->addWidget(a0);
    avance->addWidget(a1);
    page->addWidget(lblInfoControleAvance);

    btnRequeteCtrlUnicite = Bouton("btnRequeteCtrlUnicite", "Filtre unicité"_ansi);
    btnRequeteCtrlUnicite->setEnabled(false);
    memoAffCtrlUnicite = Memo("memoAffCtrlUnicite");
    page->addWidget(btnRequeteCtrlUnicite, 0, Qt::AlignLeft);
    page->addWidget(memoAffCtrlUnicite);
    page->addWidget(Texte("Exemple : dans une fiche action le contrôle d'unicité doit être appliqué sur la catégorie "
                          "de type : Rendez-vous mais pas sur la catégorie de type téléphone."_ansi));
    page->addWidget(Texte("La formule renvoie 1 si le contrôle d'unicité doit être appliqué et sinon 0 :  "
                          "#Si[{ACTION.CATEGORIE}='RDV';1;0] - il est possible de saisir le filtre directement comme "
                          "suit : ACTION.CATEGORIE]='RDV'"_ansi));
    page->addWidget(Texte("Si la formule de condition d'application est vide, alors le contrôle d'unicité est "
                          "appliqué."_ansi));
    btnConditionApplicationUnicite =
        Bouton("btnConditionApplicationUnicite", "Condition d'application du contrôle d'unicité"_ansi);
    memoAffCondApplication = Memo("memoAffCondApplication");
    page->addWidget(btnConditionApplicationUnicite, 0, Qt::AlignLeft);
    page->addWidget(memoAffCondApplication);
    btnMessageAlerte = Bouton("btnMessageAlerte", "Message alerte si doublons");
    memoAffMsgAlerte = Memo("memoAffMsgAlerte");
    page->addWidget(btnMessageAlerte, 0, Qt::AlignLeft);
    page->addWidget(memoAffMsgAlerte);
    btnOK = Bouton("btnOK", "OK");
    btnAnnuler = Bouton("btnAnnuler", "Annuler");
    page->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    // The list dialog's values are not touched here; the mandatory filter and the types are dealt
    // with in ValideOk.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(grpTypeControle, &TGroupeRadio::ClicUtilisateur, this, &TFenCtrlUniciteEnreg::grpTypeControleClick);
    connect(btnRequeteCtrlUnicite, &QPushButton::clicked, this, &TFenCtrlUniciteEnreg::btnRequeteCtrlUniciteClick);
    connect(btnConditionApplicationUnicite, &QPushButton::clicked, this,
            &TFenCtrlUniciteEnreg::btnConditionApplicationUniciteClick);
    connect(btnMessageAlerte, &QPushButton::clicked, this, &TFenCtrlUniciteEnreg::btnMessageAlerteClick);

    // The memos only mirror the texts: nothing is read back from them, so each change of a text
    // must also update its memo.
    if (!controle_->empty())
        memoAffCtrlUnicite->setPlainText(Q(*controle_));
    if (!condition_->empty())
        memoAffCondApplication->setPlainText(Q(*condition_));
    if (!message_->empty())
        memoAffMsgAlerte->setPlainText(Q(*message_));
    // Any type other than "0" selects the advanced mode.
    grpTypeControle->FixeItemIndex(*typeControle_ == "0" ? 0 : 1);
    // Any type other than "2" selects the error option, so a new check of type "1" starts on index
    // 0.
    grpTypeUnicite->FixeItemIndex(*typeUnicite_ == "2" ? 1 : 0);
    // Must follow the choice of the mode, since it reads the selected index.
    AppliqueMode();
    // Up to this point grpTypeControleClick returns at once; otherwise a signal raised while the
    // mode is being set would erase the filter just loaded.
    construction_ = false;
    // The controls left disabled above become usable 200 ms after the event loop can deliver this
    // single timeout.
    Timer.setInterval(200);
    Timer.setSingleShot(true);
    connect(&Timer, &QTimer::timeout, this, &TFenCtrlUniciteEnreg::TimerTimer);
    Timer.start();
}

// Adapts the explanation and the button's caption to the selected mode without touching the
// check's text, so the constructor can call it on an existing filter.
void TFenCtrlUniciteEnreg::AppliqueMode()
{
    const bool standard = grpTypeControle->ItemIndex() == 0;
    lblInfoControleStandard->setVisible(standard);
    lblInfoControleAvance->setVisible(!standard);
    btnRequeteCtrlUnicite->setText(Q(standard ? "Filtre unicité"_ansi : "Requête complète unicité"_ansi));
}

void TFenCtrlUniciteEnreg::TimerTimer()
{
    Timer.stop();
    grpTypeControle->setEnabled(true);
    btnRequeteCtrlUnicite->setEnabled(true);
}

// Runs when the user changes the mode. The text is erased through the caller's pointer at once, so
// going back to the former mode does not bring it back; only cancelling does, because the caller
// then drops its copy.
void TFenCtrlUniciteEnreg::grpTypeControleClick()
{
    if (construction_)
        return;
    // A filter and a complete query are never converted into each other.
    if (!controle_->empty()) {
        controle_->clear();
        memoAffCtrlUnicite->clear();
    }
    AppliqueMode();
}

// Edits the text with the tool of the current mode: index 0 opens the filter editor on the tables
// and zones, index 1 the editor of a complete SQL query. Both work on a copy, so cancelling them
// leaves the text and the memo as they were.
void TFenCtrlUniciteEnreg::btnRequeteCtrlUniciteClick()
{
    std::string copie = *controle_;
    bool ok = false;
    if (grpTypeControle->ItemIndex() == 0) {
        TDlgFiltreBDD d(this, &copie, tables_, nullptr, zones_, nullptr, nullptr);
        ok = Execute(d, DlgFiltreBDD);
    } else {
        TDlgRequeteSQL d(this, &copie, false, nullptr, -1, true, true, true, true, true);
        ok = Execute(d, DlgRequeteSQL);
    }
    if (!ok)
        return;
    *controle_ = copie;
    // The memo follows the text that was just stored, which may also be empty; ValideOk checks for
    // that.
    memoAffCtrlUnicite->setPlainText(Q(copie));
}

// Shared by the condition and the message: the formula editor gets a copy, and on acceptance both
// the caller's text and the matching memo are updated.
void TFenCtrlUniciteEnreg::EditeFormule(std::string* texte, QPlainTextEdit* memo)
{
    std::string copie = *texte;
    TDlgFormule editeur(this, &copie, zones_);
    if (!editeur.Execute())
        return;
    *texte = copie;
    memo->setPlainText(Q(copie));
}

void TFenCtrlUniciteEnreg::btnConditionApplicationUniciteClick()
{
    EditeFormule(condition_, memoAffCondApplication);
}

void TFenCtrlUniciteEnreg::btnMessageAlerteClick()
{
    EditeFormule(message_, memoAffMsgAlerte);
}

// Checks the filter before writing the types, so a refusal leaves both types unchanged. An empty
// condition or message is accepted; an empty condition means that the check applies without
// restriction.
bool TFenCtrlUniciteEnreg::ValideOk()
{
    if (controle_->empty()) {
        // Changing the mode also leads here if no new text is entered, since the change empties
        // the previous one.
        plat::Messages().Information("Information", "Formule d'unicité obligatoire"_ansi);
        return false;
    }
    *typeUnicite_ = plat::FormateEntier(grpTypeUnicite->ItemIndex() + 1);
    *typeControle_ = plat::FormateEntier(grpTypeControle->ItemIndex());
    // By now the types are written back as texts: the warning option, index 1, gives "2", and the
    // advanced mode, index 1, gives "1".
    return true;
}
