/*
 * Wraps a single formula, owned by the caller, in a dialog with one button to edit it and a memo
 * to show it. The button passes the caller's string straight to the import editor, so ValideOk has
 * nothing to copy and only checks that it is not empty.
 */
#include "steps/qt/FMajMultiUsers.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "steps/TextesImport.h"
#include "steps/qt/FAssistantAgenda.h"
#include "steps/qt/OutilsEditeurs.h"
#include "steps/qt/OutilsImport.h"

using namespace outils_editeurs;
using namespace plat::litteraux;

// Keeps a reference to `formule` and the `colonnes` pointer, so what they refer to must outlive
// the dialog.
TFenMajMultiUsers::TFenMajMultiUsers(QWidget* proprietaire, const std::string& table, const TColonnesSource* colonnes,
                                     std::string& formule)
    : plat::TDialogueBase(proprietaire), formule_(formule), colonnes_(colonnes)
{
    setObjectName(QStringLiteral("TFenMajMultiUsers"));
    setWindowTitle(plat::VersQString("Mise à jour du code utilisateur principal en mode multi-utilisateurs"_ansi));
    auto* v = new QVBoxLayout(this);
    btnFormule = Bouton(this, "btnFormule", "Valeur de mise à jour"_ansi);
    MemoAffFml = Memo(this, "MemoAffFml");
    v->addWidget(btnFormule);
    v->addWidget(MemoAffFml);
    btnOK = Bouton(this, "btnOK", "OK");
    btnAnnuler = Bouton(this, "btnAnnuler", "Annuler");
    v->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenMajMultiUsers::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenMajMultiUsers::reject);
    connect(btnFormule, &QPushButton::clicked, this, &TFenMajMultiUsers::btnFormuleClick);
    Timer = outils_import::ActiveApresDelai(this, btnFormule);
    // Loaded once into a member, because each click lends the list to the formula editor.
    outils_import::ChampsTable(table, true, champs_);
    if (!formule_.empty())
        AfficheMemoUneLigne(MemoAffFml, formule_);
}

void TFenMajMultiUsers::btnFormuleClick()
{
    outils_import::EditeFormule(this, formule_, colonnes_, &champs_, MemoAffFml);
}

bool TFenMajMultiUsers::ValideOk()
{
    // Tests the formula itself, not the memo text, which is only its display.
    if (!formule_.empty())
        return true;
    plat::Messages().Information("", textes::import::FormuleSourceObligatoire);
    return false;
}

bool EditeMajMultiUsersScanner(QWidget* proprietaire, const std::string& table, std::string& formule)
{
    // Null columns: the scanner has no source file to offer. After a false return the formula may
    // still have changed, since it is edited in place.
    TFenMajMultiUsers dlg(proprietaire, table, nullptr, formule);
    return dlg.exec() == QDialog::Accepted;
}
