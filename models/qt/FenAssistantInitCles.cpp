/*
 * Asks which zone gives each listed key its initial value when a record is created. The
 * constructor builds NombreLignes rows, each with a tick box, a read-only key name and a combo box
 * of candidate zones that appears when the row is ticked. Continuing with initialisation appends a
 * "zone;key" line to resultat_ for each ticked row that has a choice, then accepts; continuing
 * without it rejects and adds nothing.
 */
#include "models/qt/FenAssistantInitCles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ListeStrings.h"
#include "base/ListeTabStrings.h"
#include "platform/qt/QtPlatform.h"

TFenAssistantInitCles::TFenAssistantInitCles(QWidget* proprietaire, bool memeDocument, const TListeTabStrings& zones,
                                             TListeStrings& resultat, const TListeStrings& cles)
    : TDialogueBase(proprietaire), resultat_(resultat)
{
    setWindowTitle(QString::fromUtf8("Liste des clés à initialiser à la création d'un enregistrement"));
    auto* titre = new QLabel(QStringLiteral("OPTION"), this);
    titre->setObjectName(QStringLiteral("lblOption"));
    blocInfos = new QLabel(this);
    blocInfos->setObjectName(QStringLiteral("blocInfos"));
    blocInfos->setWordWrap(true);
    auto* grille = new QGridLayout;
    grille->addWidget(new QLabel(QString::fromUtf8("Champ à initialiser"), this), 0, 1);
    grille->addWidget(new QLabel(QString::fromUtf8("Initialisé avec"), this), 0, 2);
    // The zones that can give a key's value, sorted.
    QStringList candidates;
    // Column 0 is tested for either mark, and a null cell is skipped. Both tests are needed, since
    // ".PID_" does not contain ".ID_": "A.ID_X" and "A.PID_X" are kept, "A.NOM" is not. Case
    // counts here.
    for (int i = 0; i < zones.DonneNombre(); ++i)
        if (const std::string* id = zones.DonneCellule(i, 0);
            id && (id->find(".PID_") != std::string::npos || id->find(".ID_") != std::string::npos))
            candidates << plat::VersQString(*id);
    candidates.sort(Qt::CaseInsensitive);
    // The widgets of every row are created, even without a key, so that btnOkClick can read all
    // rows without null tests.
    for (int k = 0; k < NombreLignes; ++k) {
        const QString n = QString::number(k + 1);
        cacChampInialiseOk[k] = new QCheckBox(this);
        cacChampInialiseOk[k]->setObjectName("cacChampInialiseOk" + n);
        edtChampInitialise[k] = new QLineEdit(this);
        edtChampInitialise[k]->setObjectName("edtChampInitialise" + n);
        edtChampInitialise[k]->setReadOnly(true);
        cboChampInitialiseAvec[k] = new QComboBox(this);
        cboChampInitialiseAvec[k]->setObjectName("cboChampInitialiseAvec" + n);
        cboChampInitialiseAvec[k]->setMaxVisibleItems(25);
        grille->addWidget(cacChampInialiseOk[k], k + 1, 0);
        grille->addWidget(edtChampInitialise[k], k + 1, 1);
        grille->addWidget(cboChampInitialiseAvec[k], k + 1, 2);
        cboChampInitialiseAvec[k]->hide();
        const std::string* cle = k < cles.DonneNombre() ? cles.DonneChaine(k) : nullptr;
        // A row without a key is hidden and stays unticked, so it adds nothing to the result.
        if (!cle) {
            cacChampInialiseOk[k]->hide();
            edtChampInitialise[k]->hide();
            continue;
        }
        edtChampInitialise[k]->setText(plat::VersQString(*cle));
        cboChampInitialiseAvec[k]->addItems(candidates);
        // Filling an empty combo box selects its first entry, so the index is set in both cases:
        // to the zone named like the key, ignoring case, when memeDocument is true, otherwise to
        // -1. findText also gives -1 when nothing matches.
        cboChampInitialiseAvec[k]->setCurrentIndex(
            memeDocument ? cboChampInitialiseAvec[k]->findText(plat::VersQString(*cle), Qt::MatchFixedString) : -1);
        connect(cacChampInialiseOk[k], &QCheckBox::clicked, this, [this, k] { cacChampInialiseOkClick(k); });
    }
    btnOk = new QPushButton(QString::fromUtf8("Continuer APRES initialisation des clés"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnAnnuler = new QPushButton(QString::fromUtf8("Continuer SANS initialisation des clés"), this);
    btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
    connect(btnOk, &QPushButton::clicked, this, &TFenAssistantInitCles::btnOkClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenAssistantInitCles::reject);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(titre);
    disposition->addWidget(blocInfos);
    disposition->addLayout(grille);
    disposition->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
}

void TFenAssistantInitCles::cacChampInialiseOkClick(int ligne)
{
    cboChampInitialiseAvec[ligne]->setVisible(cacChampInialiseOk[ligne]->isChecked());
}

void TFenAssistantInitCles::btnOkClick()
{
    // The chosen zone comes first and the key second: key "B.ID_X" initialised with "A.ID_X" gives
    // "A.ID_X;B.ID_X". A ticked row with no choice is skipped. Lines are added after whatever
    // resultat_ already holds.
    for (int k = 0; k < NombreLignes; ++k)
        if (cacChampInialiseOk[k]->isChecked() && cboChampInitialiseAvec[k]->currentIndex() >= 0)
            resultat_.Ajoute(plat::DepuisQString(cboChampInitialiseAvec[k]->currentText()) + ";" +
                             plat::DepuisQString(edtChampInitialise[k]->text()));
    accept();
}

void TFenAssistantInitCles::AfficheInfos(const std::string& texte)
{
    blocInfos->setText(plat::VersQString(texte));
}
