/*
 * Edits the stored procedures and functions of a database description through the list-and-detail
 * window supplied by TFenListeRoutines. The constructor copies the routines into procedures_, and
 * the overrides below let the base class read, change, add and remove these copies by index. The
 * description itself is written in one place, Remplace, so until then edits can be dropped without
 * trace. The detail controls hold one routine at a time: AfficheDetail loads them and
 * MemoriseDetail stores them back.
 */
#include "database/qt/FProcedures.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

#include "dossier/GestionnaireBDD.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;

TFenProcedures* FenProcedures = nullptr;

namespace {

using plat::Q;

std::string S(const QString& t)
{
    return plat::DepuisQString(t);
}

// Selects the entry that matches the text exactly. An unknown text makes findText return -1, which
// leaves nothing selected, and currentText is then empty.
void Choisit(QComboBox* liste, const std::string& texte)
{
    liste->setCurrentIndex(liste->findText(Q(texte), Qt::MatchExactly));
}

} // namespace

// A null bdd falls back to the global description. That one may be null too, in which case the
// window starts with an empty list.
TFenProcedures::TFenProcedures(QWidget* proprietaire, TGestionnaireBDD* bdd)
    : TFenListeRoutines(proprietaire, "Procédures/Fonctions"_ansi, "Nom Clé  :"_ansi),
      bdd_(bdd ? bdd : GestionnaireBDD)
{
    setObjectName("TFenProcedures");
    setWindowTitle(Q("Procédures/Fonctions"_ansi));
    lstProcedures = lstListe;
    lstProcedures->setObjectName("lstProcedures");
    auto* champs = new QFormLayout;
    cboType = new QComboBox;
    cboType->setObjectName("cboType");
    cboType->addItems({Q("Procédure"_ansi), Q("Fonction")});
    champs->addRow(Q("Type :"), cboType);
    lblTypeReturn = new QLabel(Q("Type de valeur retournée :"_ansi));
    lblTypeReturn->setObjectName("lblTypeReturn");
    cboTypeReturn = new QComboBox;
    cboTypeReturn->setObjectName("cboTypeReturn");
    // Editable so that a type with a length, such as VARCHAR(50), can be typed although the list
    // offers just the bare names.
    cboTypeReturn->setEditable(true);
    cboTypeReturn->addItems({"INT", "FLOAT", "DOUBLE", "DECIMAL", "DATE", "TIME", "YEAR", "DATETIME", "TIMESTAMP",
                             "CHAR", "VARCHAR", "BLOB", "LONGBLOB"});
    champs->addRow(lblTypeReturn, cboTypeReturn);
    edtParametres = new QLineEdit;
    edtParametres->setObjectName("edtParametres");
    champs->addRow(Q("Paramètres :"_ansi), edtParametres);
    champs->addRow(new QLabel(Q("Exemple : dans la FUNCTION DatePaque(ANNEE YEAR) => saisir ci-dessus le paramètre : "
                                "ANNEE YEAR "_ansi)));
    cboDataAccess = new QComboBox;
    cboDataAccess->setObjectName("cboDataAccess");
    cboDataAccess->addItems({"CONTAINS SQL", "NO SQL", "READS SQL DATA", "MODIFIES SQL DATA"});
    champs->addRow(Q("Données traitées :"_ansi), cboDataAccess);
    champs->addRow(new QLabel(Q("Optimisation des performances en determinant le type exact des données traitées : par "
                                "défaut la valeur utilisée est : CONTAINS SQL"_ansi)));
    cboDeterministic = new QComboBox;
    cboDeterministic->setObjectName("cboDeterministic");
    cboDeterministic->addItems({"NOT DETERMINISTIC", "DETERMINISTIC"});
    champs->addRow(Q("Déterministic :"_ansi), cboDeterministic);
    champs->addRow(new QLabel(Q("Avec la valeur DETERMINISTIC, MySQL considère que selon le paramètre reçu la fonction "
                                "rend une valeur fixe. Sinon : NOT DETERMINISTIC (par défaut)"_ansi)));
    Detail()->addLayout(champs);
    connect(cboType, &QComboBox::currentIndexChanged, this, &TFenProcedures::cboTypeChange);
    // Deep copies, with null entries skipped, so that editing cannot reach the description before
    // Remplace. They are made before Termine so that the list is complete when the base class
    // finishes the window.
    if (bdd_)
        for (const auto& p : bdd_->Procedures)
            if (p)
                procedures_.push_back(std::make_unique<TProcedureBDD>(*p));
    // Called from this constructor and not from the base class's own, because virtual calls reach
    // the overrides of this class only once its construction has begun. The memo pointer is taken
    // over after it.
    Termine("Corps de la routine :");
    memoProcedure = memo;
    memoProcedure->setObjectName("memoProcedure");
    // The first index was set before the signal was connected, so the visibility of the return
    // type has to be applied once by hand.
    cboTypeChange();
}

// Defaulted here and not in the header because destroying procedures_ needs the complete
// TProcedureBDD, which the header merely declares.
TFenProcedures::~TFenProcedures() = default;

// Shows the return type for index 1, the function; index 0 and an empty selection hide it.
void TFenProcedures::cboTypeChange()
{
    const bool fonction = cboType->currentIndex() == 1;
    lblTypeReturn->setVisible(fonction);
    cboTypeReturn->setVisible(fonction);
}

int TFenProcedures::Nombre() const
{
    return static_cast<int>(procedures_.size());
}

std::string TFenProcedures::Nom(int i) const
{
    return procedures_[static_cast<size_t>(i)]->Nom;
}

void TFenProcedures::FixeNom(int i, const std::string& nom)
{
    procedures_[static_cast<size_t>(i)]->Nom = nom;
}

void TFenProcedures::AfficheDetail(int i)
{
    const TProcedureBDD& p = *procedures_[static_cast<size_t>(i)];
    // Anything other than the exact text PROCEDURE is shown as a function, and MemoriseDetail then
    // stores it as FONCTION.
    cboType->setCurrentIndex(p.Genre == "PROCEDURE" ? 0 : 1);
    cboTypeReturn->setEditText(Q(p.TypeRetour));
    edtParametres->setText(Q(p.Parametres));
    Choisit(cboDataAccess, p.AccesSQL);
    Choisit(cboDeterministic, p.Determinisme);
    // Needed because setCurrentIndex emits no signal when the index stays the same.
    cboTypeChange();
}

// Copies the controls back into routine i. The return type is stored for procedures too, although
// its control is hidden, so switching back to a function finds it again.
void TFenProcedures::MemoriseDetail(int i)
{
    TProcedureBDD& p = *procedures_[static_cast<size_t>(i)];
    p.Genre = cboType->currentIndex() == 1 ? "FONCTION" : "PROCEDURE";
    p.TypeRetour = S(cboTypeReturn->currentText());
    p.Parametres = S(edtParametres->text());
    p.AccesSQL = S(cboDataAccess->currentText());
    p.Determinisme = S(cboDeterministic->currentText());
}

std::string TFenProcedures::Corps(int i) const
{
    return procedures_[static_cast<size_t>(i)]->Corps;
}

void TFenProcedures::FixeCorps(int i, const std::string& corps)
{
    procedures_[static_cast<size_t>(i)]->Corps = corps;
}

// Appends a routine with a minimal body and returns its index: with three routines present, the
// new one gets index 3. The [CRLF] in the body is plain text, not a line break.
int TFenProcedures::Ajoute(const std::string& nom)
{
    auto procedure = std::make_unique<TProcedureBDD>();
    procedure->Nom = nom;
    procedure->Corps = "BEGIN[CRLF]END;";
    procedures_.push_back(std::move(procedure));
    return Nombre() - 1;
}

// Later routines move down by one, so an index held above i is stale after this call. i must be a
// valid index.
void TFenProcedures::Retire(int i)
{
    procedures_.erase(procedures_.begin() + i);
}

void TFenProcedures::VideDetail()
{
    cboType->setCurrentIndex(0);
    cboTypeReturn->setCurrentIndex(0);
}

// Hands the copies over to the description, replacing its former routines. The clear gives the
// moved-from vector a defined, empty state, so Nombre returns 0 afterwards; without a description
// the copies are dropped.
void TFenProcedures::Remplace()
{
    if (bdd_)
        bdd_->Procedures = std::move(procedures_);
    procedures_.clear();
}

std::string_view TFenProcedures::MessageDoublon() const
{
    return "Nom de procédure ou fonction déjà existant"_ansi;
}
