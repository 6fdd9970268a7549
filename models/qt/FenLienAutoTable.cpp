/*
 * Asks which key links a table to a form, among candidate names supplied by the caller. Enregistre
 * copies the selected line into the caller's text, held by reference; "Suivant" runs it and then
 * closes the dialog.
 */
#include "models/qt/FenLienAutoTable.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ListeStrings.h"
#include "platform/qt/QtPlatform.h"

TFenLienAutoTable::TFenLienAutoTable(QWidget* proprietaire, const std::string& table, const std::string& formulaire,
                                     bool aCreer, std::string& resultat, const TListeStrings& candidats)
    : TDialogueBase(proprietaire), resultat_(resultat)
{
    setWindowTitle(QString::fromUtf8("Sélection de la clé de lien avec le formulaire standard"));
    const QString modele = aCreer ? QString::fromUtf8("Sélectionnez la clé qui sera créée et qui servira de lien "
                                                      "avec la table <%1> du formulaire <%2>")
                                  : QString::fromUtf8("Sélectionnez la clé qui servira de lien avec la table <%1> "
                                                      "du formulaire <%2>");
    // The two names are given in a single arg call, which replaces both markers in one pass: a
    // table name that itself contains "%2" is not expanded again.
    lblInfos = new QLabel(modele.arg(plat::VersQString(table), plat::VersQString(formulaire)), this);
    lblInfos->setObjectName(QStringLiteral("lblInfos"));
    lblInfos->setWordWrap(true);
    lstTables = new QListWidget(this);
    lstTables->setObjectName(QStringLiteral("lstTables"));
    // Entries without a text are skipped, so a row number in the list may differ from the index in
    // candidats. The result is therefore taken as text.
    for (int i = 0; i < candidats.DonneNombre(); ++i)
        if (const std::string* c = candidats.DonneChaine(i))
            lstTables->addItem(plat::VersQString(*c));
    lstTables->setCurrentRow(0);
    btnOK = new QPushButton(QStringLiteral("Suivant"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TFenLienAutoTable::btnOKClick);
    // A double click stores the choice but leaves the dialog open, unlike the button.
    connect(lstTables, &QListWidget::itemDoubleClicked, this, &TFenLienAutoTable::Enregistre);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(lblInfos);
    disposition->addWidget(lstTables, 1);
    disposition->addLayout(plat::LigneBoutons({btnOK}));
}

// Without a current line, as with no candidates, the caller's text keeps its value.
void TFenLienAutoTable::Enregistre()
{
    if (QListWidgetItem* i = lstTables->currentItem())
        resultat_ = plat::DepuisQString(i->text());
}

void TFenLienAutoTable::btnOKClick()
{
    // Stored before accept, so the caller finds the result in place when the dialog closes.
    Enregistre();
    accept();
}
