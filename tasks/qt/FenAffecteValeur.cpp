/*
 * Shows the assignments of a task as rows of a two-column list, lets the user add, change, delete
 * and move them, and writes them back in the order shown. The list widget is itself the working
 * copy: EcritParametres collects the rows from it, so no parallel vector has to be kept in step.
 * The condition of the whole task has no widget and waits in condition_. A row is edited in a
 * second dialog, which holds its own copy of the formula and writes to the caller's strings when
 * OK is accepted.
 */
#include "tasks/qt/FenAffecteValeur.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/ListeTabStrings.h"
#include "base/qt/VuesListes.h"
#include "database/BlocsNommes.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/TachesFiche.h"
#include "tasks/TextesTachesFiche.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace fx = textes::taches::fiche;
} // namespace

TFenAffecteValeur::TFenAffecteValeur(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, fx::TitreAffecteValeur, MotTypeLien(code_lien::AffecteValeur))
{
    EcritTypeDabord();
    resize(620, 360);
    lstValeurs = ListeVueTache(this, "lstValeurs", {fx::ColonneZoneCible, fx::ColonneValeur});
    // A null block means there is nothing to load, so the list and the condition start empty.
    if (const TtplBlocQRB* bloc = BlocExistant()) {
        for (const TValeurAAffecter& v : LitValeursAAffecter(*bloc))
            FixeTextesLigne(lstValeurs, -1, {v.Cible, v.Valeur});
        condition_ = bloc->LitParametre("FmlConditionExecutionAffectation");
    }
    const TBoutonsListe boutons = BoutonsListe(this, "btnAjouter", "btnModifier", "btnSupprimer");
    boutons.Modifier->setToolTip(plat::VersQString(fx::BulleModifierChamp));
    auto* colonne = new QVBoxLayout;
    for (QPushButton* b : {boutons.Ajouter, boutons.Modifier, boutons.Supprimer})
        colonne->addWidget(b);
    // In the order of vues_listes::Sens.
    const char* const noms[] = {"btnPositionDebut", "btnReculeUn", "btnAvanceUn", "btnPositionFin"};
    const char* const textes[] = {"|<", "<", ">", ">|"};
    // The three arrays are read with the same index, so an entry moved in one must move in all.
    // Index 1, for example, gives the caption "<", the name btnReculeUn and the function
    // MonteLigne.
    void (*const deplacements[])(QTreeWidget*, std::nullptr_t) = {MonteLigneEnHaut, MonteLigne, DescendLigne,
                                                                   DescendLigneEnBas};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = BoutonTache(this, textes[i], noms[i]);
        colonne->addWidget(b);
        // The function pointer is captured by value because the array and the loop counter are
        // gone once the constructor returns, long before a click.
        connect(b, &QPushButton::clicked, this, [this, deplace = deplacements[i]] { deplace(lstValeurs, nullptr); });
    }
    colonne->addStretch();
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(lstValeurs, 1);
    ligne->addLayout(colonne);
    Corps()->addLayout(ligne, 1);
    QPushButton* btnCondition = BoutonTache(this, fx::ConditionGenerale, "btnConditionSauvegarde");
    Corps()->addWidget(btnCondition, 0, Qt::AlignLeft);
    connect(boutons.Ajouter, &QPushButton::clicked, this, [this] { EditeLigne(true); });
    connect(boutons.Modifier, &QPushButton::clicked, this, [this] { EditeLigne(false); });
    connect(lstValeurs, &QTreeWidget::itemDoubleClicked, this, [this] { EditeLigne(false); });
    connect(boutons.Supprimer, &QPushButton::clicked, this, &TFenAffecteValeur::btnSupprimerClick);
    connect(btnCondition, &QPushButton::clicked, this, [this] { EditeFormule(condition_, true); });
}

// Adding and changing share this path: row -1 stands for a new row, so the dialog opens on empty
// strings and FixeTextesLigne appends the result.
void TFenAffecteValeur::EditeLigne(bool nouvelle)
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lstValeurs);
    if (!nouvelle && lignes.empty())
        return;
    // With several rows selected, the first one listed is edited.
    const int ligne = nouvelle ? -1 : lignes.front();
    QTreeWidgetItem* item = nouvelle ? nullptr : lstValeurs->topLevelItem(ligne);
    std::string cible = item ? plat::DepuisQString(item->text(0)) : std::string();
    std::string valeur = item ? plat::DepuisQString(item->text(1)) : std::string();
    // The dialog keeps pointers to these two locals, which works because exec() blocks until it
    // closes.
    TFenAffecteValeurPtes dialogue(this, &cible, &valeur);
    if (dialogue.exec() == ResultatOk)
        FixeTextesLigne(lstValeurs, ligne, {cible, valeur});
}

void TFenAffecteValeur::btnSupprimerClick()
{
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lstValeurs);
    // The empty test must come first, since the question quotes the target zone of the first
    // selected row.
    if (lignes.empty() ||
        !ConfirmeSuppression(fx::FmtSupprimeValeur, plat::DepuisQString(lstValeurs->topLevelItem(lignes.front())->text(0))))
        return;
    SupprimeLignesSelectionnees(nullptr, lstValeurs);
}

void TFenAffecteValeur::EcritParametres(TtplBlocQRB& bloc)
{
    blocs_nommes::EcritSiNonVide(bloc, "FmlConditionExecutionAffectation", condition_);
    std::vector<TValeurAAffecter> valeurs;
    // Rows are read from top to bottom, so the move buttons take effect here: rows A, B with B
    // moved up are handed over as B, A.
    for (int i = 0; i < lstValeurs->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lstValeurs->topLevelItem(i);
        valeurs.push_back({plat::DepuisQString(item->text(0)), plat::DepuisQString(item->text(1))});
    }
    EcritValeursAAffecter(bloc, valeurs);
}

TFenAffecteValeurPtes::TFenAffecteValeurPtes(QWidget* proprietaire, std::string* cible, std::string* valeur)
    : TDialogueBase(proprietaire), cible_(cible), valeur_(valeur), copie_(*valeur)
{
    setWindowTitle(plat::VersQString(fx::TitreValeurPtes));
    resize(480, 220);
    cboCible = ListeTache(this, "cboCible", true);
    cboCible->setMaxVisibleItems(15);
    TListeTabStrings zones;
    RecenseZonesTache(zones, true);
    for (int i = 0; i < zones.DonneNombre(); ++i)
        cboCible->addItem(plat::VersQString(*zones.DonneCellule(i, 0)));
    // Set after the zones are added, because the first item added to an empty combo box becomes
    // current and would replace the text. The target may also be a name that is not among the
    // zones.
    cboCible->setEditText(plat::VersQString(*cible));
    memoValeurAAffecter = new QPlainTextEdit(plat::VersQString(copie_), this);
    memoValeurAAffecter->setObjectName("memoValeurAAffecter");
    // Read-only, so that the text changes through the formula editor alone and keeps matching
    // copie_, which is what OK returns.
    memoValeurAAffecter->setReadOnly(true);
    QPushButton* btnValeur = BoutonTache(this, fx::ValeurAAffecter, "btnValeurAAffecter");
    connect(btnValeur, &QPushButton::clicked, this, [this] {
        if (EditeFormuleTache(this, copie_, false))
            memoValeurAAffecter->setPlainText(plat::VersQString(copie_));
    });
    auto* disposition = new QVBoxLayout(this);
    auto* ligneCible = new QHBoxLayout;
    ligneCible->addWidget(new QLabel(plat::VersQString(fx::ZoneCible), this));
    ligneCible->addWidget(cboCible, 1);
    disposition->addLayout(ligneCible);
    disposition->addWidget(new QLabel(plat::VersQString(fx::NoteCible), this));
    auto* ligneValeur = new QHBoxLayout;
    ligneValeur->addWidget(btnValeur, 0, Qt::AlignTop);
    ligneValeur->addWidget(memoValeurAAffecter, 1);
    disposition->addLayout(ligneValeur, 1);
    AjouteBoutonsOkAnnuler(this, disposition);
}

bool TFenAffecteValeurPtes::ValideOk()
{
    *cible_ = plat::DepuisQString(cboCible->currentText());
    *valeur_ = copie_;
    // There is no check on the content: an empty target or formula is accepted as it is.
    return true;
}
