/*
 * Supplies the trigger storage and the event controls for TFenListeRoutines, which drives the
 * list, the selection and the key check. The constructor copies the table's triggers into
 * triggers_, the overrides work on these copies, and Remplace hands them to the table, so nothing
 * reaches the table before OK. The indexes received from the base are positions in triggers_.
 */
#include "database/qt/FTriggers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

#include "database/RoutinesBDD.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;

TFenTriggers* FenTriggers = nullptr;

namespace {

using plat::Q;

} // namespace

TFenTriggers::TFenTriggers(QWidget* proprietaire, const TListeTables& tables, TTableBDD* table)
    : TFenListeRoutines(proprietaire, "Triggers", "Nom Clé du trigger :"_ansi), tables_(tables), table_(table)
{
    setObjectName("TFenTriggers");
    setWindowTitle(Q("Triggers"));
    lstTriggers = lstListe;
    lstTriggers->setObjectName("lstTriggers");
    auto* evenement = new QHBoxLayout;
    cboActionTime = new QComboBox;
    cboActionTime->setObjectName("cboActionTime");
    cboActionTime->addItems({Q("APRES"), Q("AVANT")});
    cboEvent = new QComboBox;
    cboEvent->setObjectName("cboEvent");
    cboEvent->addItems({Q("INSERT"), Q("UPDATE"), Q("DELETE")});
    evenement->addWidget(cboActionTime);
    evenement->addWidget(cboEvent);
    evenement->addWidget(new QLabel(Q("chaque requête SQL"_ansi)));
    evenement->addWidget(new QLabel(Q("exécutée dans la table :"_ansi)));
    edtNomTable = new QLineEdit(Q(table_->Nom));
    edtNomTable->setObjectName("edtNomTable");
    edtNomTable->setEnabled(false);
    evenement->addWidget(edtNomTable, 1);
    Detail()->addLayout(evenement);
    // Null entries are skipped, so a position in triggers_ may differ from the one in the table's
    // list. The copies must be ready before Termine, which reads Nombre and Nom to fill the list.
    for (const auto& t : table_->Triggers)
        if (t)
            triggers_.push_back(std::make_unique<TTriggerBDD>(*t));
    // Termine may display the first trigger at once through AfficheDetail, so both combos must
    // already exist. It also creates memo, which is why memoTrigger is set afterwards.
    Termine("Exécuter la requête SQL suivante :"_ansi);
    memoTrigger = memo;
    memoTrigger->setObjectName("memoTrigger");
}

TFenTriggers::~TFenTriggers() = default;

int TFenTriggers::Nombre() const
{
    return static_cast<int>(triggers_.size());
}

std::string TFenTriggers::Nom(int i) const
{
    return triggers_[static_cast<size_t>(i)]->Nom;
}

void TFenTriggers::FixeNom(int i, const std::string& nom)
{
    triggers_[static_cast<size_t>(i)]->Nom = nom;
}

bool TFenTriggers::CleExterne(const std::string& cle) const
{
    // Looks at the other tables only; CleUtilisee compares the key with this table's triggers
    // through triggers_, which holds the edits not yet saved.
    return routines_bdd::CleTriggerAutreTable(cle, tables_, table_->Nom);
}

void TFenTriggers::AfficheDetail(int i)
{
    const TTriggerBDD& t = *triggers_[static_cast<size_t>(i)];
    // Index 0 is APRES, stored as AFTER; another value shows as AVANT. MemoriseDetail applies the
    // same mapping in reverse, so the item order set in the constructor must not change alone.
    cboActionTime->setCurrentIndex(t.Moment == "AFTER" ? 0 : 1);
    cboEvent->setCurrentIndex(cboEvent->findText(Q(t.Evenement), Qt::MatchExactly));
}

void TFenTriggers::MemoriseDetail(int i)
{
    TTriggerBDD& t = *triggers_[static_cast<size_t>(i)];
    t.Moment = cboActionTime->currentIndex() == 0 ? "AFTER" : "BEFORE";
    t.Evenement = plat::DepuisQString(cboEvent->currentText());
}

std::string TFenTriggers::Corps(int i) const
{
    return triggers_[static_cast<size_t>(i)]->Corps;
}

void TFenTriggers::FixeCorps(int i, const std::string& corps)
{
    triggers_[static_cast<size_t>(i)]->Corps = corps;
}

int TFenTriggers::Ajoute(const std::string& nom)
{
    auto trigger = std::make_unique<TTriggerBDD>();
    trigger->Nom = nom;
    // Moment and Evenement keep their defaults until MemoriseDetail reads the combos.
    trigger->Corps = "FOR EACH ROW[CRLF]BEGIN[CRLF]\tINSERT INTO...[CRLF]END;";
    triggers_.push_back(std::move(trigger));
    return Nombre() - 1;
}

void TFenTriggers::Retire(int i)
{
    triggers_.erase(triggers_.begin() + i);
}

void TFenTriggers::VideDetail()
{
    cboActionTime->setCurrentIndex(0);
    cboEvent->setCurrentIndex(0);
}

void TFenTriggers::Remplace()
{
    table_->RemplaceTriggers(std::move(triggers_));
    // Gives triggers_ a definite empty state, whatever the move left in it.
    triggers_.clear();
}

std::string_view TFenTriggers::MessageDoublon() const
{
    return "Nom de trigger déjà existant"_ansi;
}
