/*
 * Searches and replaces text in a Scintilla editor through its target range, the pair of positions
 * that a search reads as its bounds and overwrites with the match. The public commands all go
 * through Cherche and then read or replace that target, so nothing may move it in between. The
 * editor's selection carries the progress from one click to the next: a match is selected, and the
 * next search starts from its edge. Only RemplaceTout ignores the selection and the direction and
 * walks the whole text.
 */
#include "shell/qt/FenRechercheSource.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/Chaines.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "shell/TextesFichiers.h"

namespace tx = textes::fichiers;

namespace {

using Sci = QsciScintillaBase;

using plat::Q;

} // namespace

// In the find-only form, edtRemplace and the two replace buttons stay null; Remplace and
// RemplaceTout test edtRemplace for that reason.
TFenRechercheSource::TFenRechercheSource(QsciScintilla* memo, bool remplacement, QWidget* proprietaire)
    : plat::TDialogueBase(proprietaire), memo_(memo)
{
    setWindowTitle(Q(remplacement ? tx::TitreRemplacer : tx::TitreRechercher));
    // Non-modal, so the user can edit the source and move the selection between two searches.
    setModal(false);

    auto* champs = new QFormLayout;
    edtCherche = new QLineEdit(this);
    edtCherche->setObjectName(QStringLiteral("edtCherche"));
    champs->addRow(Q(tx::Rechercher), edtCherche);
    if (remplacement) {
        edtRemplace = new QLineEdit(this);
        edtRemplace->setObjectName(QStringLiteral("edtRemplace"));
        champs->addRow(Q(tx::RemplacerPar), edtRemplace);
    }
    chkMotEntier = new QCheckBox(Q(tx::MotEntier), this);
    chkMotEntier->setObjectName("chkMotEntier");
    chkCasse = new QCheckBox(Q(tx::RespecterCasse), this);
    chkCasse->setObjectName("chkCasse");
    auto* direction = new QGroupBox(Q(tx::Direction), this);
    rbHaut = new QRadioButton(Q(tx::Haut), direction);
    rbHaut->setObjectName("rbHaut");
    rbBas = new QRadioButton(Q(tx::Bas), direction);
    rbBas->setObjectName("rbBas");
    rbBas->setChecked(true);
    auto* dispositionDirection = new QHBoxLayout(direction);
    dispositionDirection->addWidget(rbHaut);
    dispositionDirection->addWidget(rbBas);
    auto* options = new QHBoxLayout;
    auto* cases = new QVBoxLayout;
    cases->addWidget(chkMotEntier);
    cases->addWidget(chkCasse);
    options->addLayout(cases);
    options->addWidget(direction);

    btnSuivant = new QPushButton(Q(tx::Suivant), this);
    btnSuivant->setObjectName("btnSuivant");
    // Enter in an entry field triggers the search for the next occurrence.
    btnSuivant->setDefault(true);
    btnAnnuler = new QPushButton(Q(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    auto* boutons = new QVBoxLayout;
    boutons->addWidget(btnSuivant);
    if (remplacement) {
        btnRemplace = new QPushButton(Q(tx::Remplacer), this);
        btnRemplace->setObjectName("btnRemplace");
        btnRemplaceTout = new QPushButton(Q(tx::RemplacerTout), this);
        btnRemplaceTout->setObjectName("btnRemplaceTout");
        boutons->addWidget(btnRemplace);
        boutons->addWidget(btnRemplaceTout);
        connect(btnRemplace, &QPushButton::clicked, this, [this] { Remplace(); });
        connect(btnRemplaceTout, &QPushButton::clicked, this, [this] { RemplaceTout(); });
    }
    boutons->addWidget(btnAnnuler);
    boutons->addStretch(1);
    connect(btnSuivant, &QPushButton::clicked, this, [this] { ChercheSuivant(); });
    // Rejecting only hides the dialog; it remains available to be shown again with its content.
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    auto* gauche = new QVBoxLayout;
    gauche->addLayout(champs);
    gauche->addLayout(options);
    auto* disposition = new QHBoxLayout(this);
    disposition->addLayout(gauche, 1);
    disposition->addLayout(boutons);
}

// Scintilla searches backwards when the target's start lies after its end, so the order of the
// arguments sets the direction. An empty pattern or a missing editor gives -1, the same answer as
// no match.
long TFenRechercheSource::Cherche(long debut, long fin)
{
    const QByteArray motif = edtCherche->text().toUtf8();
    if (motif.isEmpty() || !memo_)
        return -1;
    int drapeaux = 0;
    if (chkMotEntier->isChecked())
        drapeaux |= Sci::SCFIND_WHOLEWORD;
    if (chkCasse->isChecked())
        drapeaux |= Sci::SCFIND_MATCHCASE;
    // The flags are stored in the editor, which both search dialogs share, so they are set again
    // before each search.
    memo_->SendScintilla(Sci::SCI_SETSEARCHFLAGS, drapeaux);
    memo_->SendScintilla(Sci::SCI_SETTARGETSTART, debut);
    memo_->SendScintilla(Sci::SCI_SETTARGETEND, fin);
    // The length is in bytes, not characters: "été" has 3 characters but is passed as 5 bytes.
    return memo_->SendScintilla(Sci::SCI_SEARCHINTARGET, static_cast<unsigned long>(motif.size()),
                                motif.constData());
}

void TFenRechercheSource::SignaleIntrouvable()
{
    // The global function is qualified with :: because the member RemplaceTout would otherwise
    // hide it.
    plat::Messages().Information(tx::TitreInformation,
                                 ::RemplaceTout(tx::TexteIntrouvable, "%s", plat::DepuisQString(edtCherche->text())));
}

bool TFenRechercheSource::ChercheSuivant()
{
    if (!memo_ || edtCherche->text().isEmpty())
        return false;
    const long longueur = memo_->SendScintilla(Sci::SCI_GETLENGTH);
    // Starting from the selection's far edge avoids finding the selected match again. In "abc abc"
    // with 0 to 3 selected, searching down for "abc" covers 3 to 7 and selects 4 to 7; one more
    // search covers 7 to 7 and finds nothing, as the search does not wrap around.
    const long trouve = rbHaut->isChecked() ? Cherche(memo_->SendScintilla(Sci::SCI_GETSELECTIONSTART), 0)
                                            : Cherche(memo_->SendScintilla(Sci::SCI_GETSELECTIONEND), longueur);
    if (trouve < 0) {
        SignaleIntrouvable();
        return false;
    }
    const long fin = memo_->SendScintilla(Sci::SCI_GETTARGETEND);
    memo_->SendScintilla(Sci::SCI_SETSEL, trouve, fin);
    memo_->SendScintilla(Sci::SCI_SCROLLCARET);
    return true;
}

// The result tells whether a further occurrence was selected, not whether something was replaced:
// replacing the last one returns false after the message. With no match selected, the first click
// only finds one.
bool TFenRechercheSource::Remplace()
{
    if (!memo_ || !edtRemplace || edtCherche->text().isEmpty())
        return false;
    const long debut = memo_->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long fin = memo_->SendScintilla(Sci::SCI_GETSELECTIONEND);
    // The selection is replaced only when it is exactly one occurrence.
    if (fin > debut && Cherche(debut, fin) == debut && memo_->SendScintilla(Sci::SCI_GETTARGETEND) == fin) {
        const QByteArray remplacement = edtRemplace->text().toUtf8();
        // After this call the target spans the inserted text. Replacing "abc" at 4 to 7 with "xy"
        // gives a target end of 6, so the caret goes to 6 when searching down and to 4 when
        // searching up.
        memo_->SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(remplacement.size()),
                             remplacement.constData());
        const long apres = memo_->SendScintilla(Sci::SCI_GETTARGETEND);
        // Searching up goes on before the replaced text, down after it.
        const long caret = rbHaut->isChecked() ? debut : apres;
        // An empty selection at the caret makes ChercheSuivant start exactly there.
        memo_->SendScintilla(Sci::SCI_SETSEL, caret, caret);
    }
    return ChercheSuivant();
}

int TFenRechercheSource::RemplaceTout()
{
    if (!memo_ || !edtRemplace || edtCherche->text().isEmpty())
        return 0;
    const QByteArray remplacement = edtRemplace->text().toUtf8();
    int nombre = 0;
    long position = 0;
    // Groups the replacements into one undo step. The loop is left only by its break, so the
    // matching end call is always reached.
    memo_->SendScintilla(Sci::SCI_BEGINUNDOACTION);
    for (;;) {
        // The length is read again each time because a replacement can change it. Replacing "a"
        // with "aa" in "aXa" gives "aaXa" with position 2, then "aaXaa" with position 5 equal to
        // the length, and stops after 2 replacements.
        const long longueur = memo_->SendScintilla(Sci::SCI_GETLENGTH);
        if (Cherche(position, longueur) < 0)
            break;
        memo_->SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(remplacement.size()),
                             remplacement.constData());
        // Inserted text is never searched again.
        position = memo_->SendScintilla(Sci::SCI_GETTARGETEND);
        ++nombre;
    }
    memo_->SendScintilla(Sci::SCI_ENDUNDOACTION);
    // The message comes after the undo group is closed, so the group is not left open while the
    // user reads it.
    if (nombre == 0)
        SignaleIntrouvable();
    return nombre;
}
