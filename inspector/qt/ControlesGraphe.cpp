/*
 * Links a number field with a pick list and builds the small controls that the chart windows
 * repeat. An entry's index in the list is the column number, because Remplit puts an empty entry
 * at 0. The user's edits go one way through ChampEdite and the other way through ListeChoisie;
 * neither sets off the other.
 */
#include "inspector/qt/ControlesGraphe.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "inspector/TextesGraphe.h"
#include "inspector/qt/DialogueCouleurSysteme.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"

TChoixColonneGraphe::TChoixColonneGraphe(QLineEdit* champ, QComboBox* liste, QObject* parent)
    : QObject(parent), champ_(champ), liste_(liste)
{
    // textEdited and activated come only from the user, so the setText and setCurrentIndex calls
    // of the handlers cause no loop.
    connect(champ_, &QLineEdit::textEdited, this, &TChoixColonneGraphe::ChampEdite);
    connect(liste_, &QComboBox::activated, this, &TChoixColonneGraphe::ListeChoisie);
}

void TChoixColonneGraphe::Remplit(const std::vector<std::string>& colonnes)
{
    liste_->clear();
    liste_->addItem(QString());
    for (const std::string& c : colonnes)
        liste_->addItem(plat::VersQString(c));
}

void TChoixColonneGraphe::SelectionneDepuisChamp()
{
    if (champ_->text().isEmpty())
        return;
    // With three columns the list has 4 entries and 0 to 3 are accepted; text that is no number
    // counts as 0 and selects the empty entry.
    const int n = champ_->text().toInt();
    if (n >= 0 && n < liste_->count())
        liste_->setCurrentIndex(n);
}

void TChoixColonneGraphe::ChampEdite()
{
    if (champ_->text().isEmpty())
        return;
    const int n = champ_->text().toInt();
    if (n < 0 || n >= liste_->count()) {
        plat::Messages().Information(textes::graphe::Titre, textes::graphe::MsgColonneInexistante);
        return;
    }
    liste_->setCurrentIndex(n);
}

void TChoixColonneGraphe::ListeChoisie(int index)
{
    if (index >= 1)
        champ_->setText(QString::number(index));
}

QLineEdit* ChampNumero(const char* nom, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(nom);
    // The pattern also accepts empty text, which is why the readers of the field test for it
    // first; e owns the validator.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
    return e;
}

TPastilleCouleur* PastilleCouleur(const QString& nom, QHBoxLayout* ligne, QWidget* parent,
                                  TDialogueCouleurSysteme& couleurSysteme)
{
    auto* pastille = new TPastilleCouleur(parent);
    pastille->setObjectName(nom);
    pastille->setFixedSize(40, 20);
    auto* bouton = new QPushButton("...", parent);
    bouton->setObjectName(nom + "Bouton");
    bouton->setFixedWidth(28);
    // The swatch is the context object, so the connection ends with it; couleurSysteme is held by
    // reference and must outlive the button.
    QObject::connect(bouton, &QPushButton::clicked, pastille, [pastille, parent, &couleurSysteme] {
        if (auto c = couleurSysteme.Choisit(parent, pastille->Couleur()))
            pastille->FixeCouleur(*c);
    });
    ligne->addWidget(pastille);
    ligne->addWidget(bouton);
    return pastille;
}

QComboBox* ListeFixe(const char* nom, const std::vector<std::string>& entrees, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(nom);
    for (const std::string& e : entrees)
        c->addItem(plat::VersQString(e));
    return c;
}

void SelectionneTexte(QComboBox* liste, const std::string& texte)
{
    // findText gives -1 without a match, and index -1 clears the selection.
    liste->setCurrentIndex(liste->findText(plat::VersQString(texte), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

