/*
 * Edits the visual through two strings owned by the caller: the constructor shows their current
 * values, the formula button works on the condition, and ValideOk stores the chosen class. The
 * classes on offer come from the dossier's CSS class manager, and a visual without a class is
 * refused with a message.
 */
#include "steps/qt/FVisuelEvenement.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "formula/qt/FDlgFml.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "steps/Textes.h"
#include "steps/qt/FAssistantAgenda.h"
#include "steps/qt/OutilsEditeurs.h"

using namespace outils_editeurs;
using namespace plat::litteraux;

namespace {
constexpr int CategorieAgendaEvt = 9;
}

TFenVisuelEvenement::TFenVisuelEvenement(QWidget* proprietaire, std::string* condition, std::string* classe,
                                         std::string tables)
    : plat::TDialogueBase(proprietaire), condition_(condition), classe_(classe), tables_(std::move(tables))
{
    setObjectName(QStringLiteral("TFenVisuelEvenement"));
    setWindowTitle(plat::VersQString("Visuel d'un événement spécifique"_ansi));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    cboClasseCSS = Liste(this, "cboClasseCSS");
    f->addRow(plat::VersQString("Classe CSS spécifique :"_ansi), cboClasseCSS);
    btnConditionAffichage = Bouton(this, "btnConditionAffichage", "Condition d'affichage");
    memoConditionAffichage = Memo(this, "memoConditionAffichage");
    f->addRow(btnConditionAffichage, memoConditionAffichage);
    v->addLayout(f);
    btnOk = Bouton(this, "btnOk", "Ok");
    btnAnnuler = Bouton(this, "btnAnnuler", "Annuler");
    v->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    connect(btnOk, &QPushButton::clicked, this, &TFenVisuelEvenement::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenVisuelEvenement::reject);
    connect(btnConditionAffichage, &QPushButton::clicked, this, &TFenVisuelEvenement::btnConditionAffichageClick);

    if (!condition_->empty())
        AfficheMemoUneLigne(memoConditionAffichage, *condition_);
    TListeStrings classes;
    // Without a manager the list stays empty, so nothing can be selected and ValideOk answers
    // false.
    if (GestionnaireClasseCSS)
        GestionnaireClasseCSS->RemplitListeClasses(classes, CategorieAgendaEvt, CategorieAgendaEvt);
    // The combo keeps the order of insertion, so the sort has to come first.
    classes.TrieCroissant();
    for (int i = 0; i < classes.DonneNombre(); ++i)
        if (const std::string* c = classes.DonneChaine(i))
            cboClasseCSS->addItem(plat::VersQString(*c));
    // Case is ignored here, but ValideOk stores the spelling of the list. A class that is no
    // longer listed leaves nothing selected.
    SelectionneSansCasse(cboClasseCSS, *classe_);
}

bool TFenVisuelEvenement::ValideOk()
{
    *classe_ = TexteSelectionne(cboClasseCSS);
    // The class is assigned before this test, so a refused Ok has already emptied the caller's
    // string.
    if (classe_->empty()) {
        plat::Messages().Information("", textes::steps::ClasseObligatoire);
        return false;
    }
    return true;
}

void TFenVisuelEvenement::btnConditionAffichageClick()
{
    // The fields are rebuilt from the table names at each click; this formula gets fields only, no
    // zones.
    TListeTabStrings champs;
    ChampsDetailles(tables_, champs);
    EditeFormule(this, *condition_, nullptr, &champs, memoConditionAffichage);
}
