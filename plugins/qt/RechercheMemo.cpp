/*
 * Searches a QScintilla memo and replaces text in it, with the memo's own selection as the only
 * state kept between two clicks. Cherche selects the next match; Suivant, Remplace and
 * RemplaceTout all go through it and then act on that selection. Without replacement the extra
 * field stays null, which both replacing methods test.
 */
#include "plugins/qt/RechercheMemo.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "plugins/Textes.h"

namespace tpl = textes::plugins;

TFenRechercheMemo::TFenRechercheMemo(QWidget* proprietaire, QsciScintilla* memo, bool remplacement)
    : plat::TDialogueBase(proprietaire), memo_(memo)
{
    setWindowTitle(plat::VersQString(remplacement ? tpl::Remplacer : tpl::Rechercher));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    // Text selected in the memo at opening is proposed as the text to find.
    edtCherche = new QLineEdit(memo->selectedText());
    edtCherche->setObjectName(QStringLiteral("edtCherche"));
    f->addRow(plat::VersQString(tpl::TexteCherche), edtCherche);
    if (remplacement) {
        edtRemplace = new QLineEdit;
        edtRemplace->setObjectName(QStringLiteral("edtRemplace"));
        f->addRow(plat::VersQString(tpl::RemplacerPar), edtRemplace);
    }
    cacCasse = new QCheckBox(plat::VersQString(tpl::RespecterCasse));
    cacCasse->setObjectName(QStringLiteral("cacCasse"));
    f->addRow(cacCasse);
    l->addLayout(f);
    btnSuivant = new QPushButton(plat::VersQString(tpl::Suivant));
    btnSuivant->setObjectName(QStringLiteral("btnSuivant"));
    btnSuivant->setDefault(true);
    auto* fermer = new QPushButton(plat::VersQString(tpl::Fermer));
    if (remplacement) {
        btnRemplacer = new QPushButton(plat::VersQString(tpl::Remplacer));
        btnRemplacer->setObjectName(QStringLiteral("btnRemplacer"));
        btnRemplacerTout = new QPushButton(plat::VersQString(tpl::RemplacerTout));
        btnRemplacerTout->setObjectName(QStringLiteral("btnRemplacerTout"));
        l->addLayout(plat::LigneBoutons({btnSuivant, btnRemplacer, btnRemplacerTout, fermer}));
        connect(btnRemplacer, &QPushButton::clicked, this, &TFenRechercheMemo::Remplace);
        connect(btnRemplacerTout, &QPushButton::clicked, this, &TFenRechercheMemo::RemplaceTout);
    } else {
        l->addLayout(plat::LigneBoutons({btnSuivant, fermer}));
    }
    connect(btnSuivant, &QPushButton::clicked, this, &TFenRechercheMemo::Suivant);
    connect(fermer, &QPushButton::clicked, this, &TFenRechercheMemo::reject);
}

bool TFenRechercheMemo::Cherche(bool message)
{
    // Plain text, case as ticked, parts of words accepted, no wrap to the top, forwards. An empty
    // text counts as not found and never reaches the memo.
    const bool trouve = !edtCherche->text().isEmpty() &&
                        memo_->findFirst(edtCherche->text(), false, cacCasse->isChecked(), false, false, true);
    if (!trouve && message)
        plat::Messages().Information("", tpl::TexteNonTrouve);
    return trouve;
}

bool TFenRechercheMemo::Suivant()
{
    return Cherche(true);
}

void TFenRechercheMemo::Remplace()
{
    // Replaces only when the selection is the text sought, so a first click with something else
    // selected merely finds. With the case box unticked, a selected "ABC" is replaced when "abc"
    // is sought.
    if (edtRemplace && memo_->hasSelectedText() &&
        memo_->selectedText().compare(edtCherche->text(), cacCasse->isChecked() ? Qt::CaseSensitive
                                                                                : Qt::CaseInsensitive) == 0)
        memo_->replaceSelectedText(edtRemplace->text());
    Cherche(true);
}

int TFenRechercheMemo::RemplaceTout()
{
    int n = 0;
    // Only the first search may show the message; the last one, which ends the loop, fails
    // silently. Each search starts after the text just inserted and does not wrap, so replacing
    // "a" by "aa" in "abab" stops after 2 replacements.
    while (edtRemplace && Cherche(n == 0)) {
        memo_->replaceSelectedText(edtRemplace->text());
        ++n;
    }
    return n;
}
