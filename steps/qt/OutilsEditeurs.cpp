/*
 * Builds the named controls shared by the step editors and carries text between them and
 * std::string. The makers set common defaults, such as read-only memos and new lists with nothing
 * selected, and leave ownership to the Qt parent. For the lists an empty string means no
 * selection, both when setting and when reading back. The last functions run the table, filter and
 * formula dialogs on the caller's strings and refresh the linked control only after acceptance.
 */
#include "steps/qt/OutilsEditeurs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "database/qt/DlgFiltreBDD.h"
#include "database/qt/FChoixTables.h"
#include "designer/AppelsTraitements.h"
#include "base/ListeTabStrings.h"
#include "formula/qt/FDlgFml.h"
#include "platform/qt/ColonnesEntieres.h"
#include "platform/qt/QtPlatform.h"
#include "steps/qt/FAssistantAgenda.h"

namespace outils_editeurs {

namespace {

// Returns the same pointer so that a control is created and named in one expression; a null or
// empty name leaves it unnamed.
template <class W>
W* Nomme(W* w, const char* nom)
{
    if (nom && *nom)
        w->setObjectName(QString::fromLatin1(nom));
    return w;
}

} // namespace

QLabel* Libelle(QWidget* parent, const char* nom, plat::VueAnsi texte)
{
    return Nomme(new QLabel(plat::VersQString(texte), parent), nom);
}

QCheckBox* Case(QWidget* parent, const char* nom, plat::VueAnsi texte)
{
    // Shown as it stands: an "&" of the text is no shortcut mark.
    return Nomme(new QCheckBox(plat::VersQString(texte).replace(QLatin1Char('&'), QLatin1String("&&")), parent), nom);
}

QLineEdit* Edit(QWidget* parent, const char* nom)
{
    return Nomme(new QLineEdit(parent), nom);
}

QLineEdit* EditChiffres(QWidget* parent, const char* nom)
{
    QLineEdit* e = Edit(parent, nom);
    // The pattern also accepts an empty text and sets no limit on length, so callers converting to
    // a number must handle both.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

QComboBox* Liste(QWidget* parent, const char* nom, std::initializer_list<plat::VueAnsi> items)
{
    auto* c = Nomme(new QComboBox(parent), nom);
    for (std::string_view i : items)
        c->addItem(plat::VersQString(i));
    // The first item added to an empty combo becomes current; this reset makes a new list start
    // without a choice.
    c->setCurrentIndex(-1);
    return c;
}

// Accepts typed values besides "Auto" without adding them to the list. Read it through its current
// text: a typed "120" is not an item, so TexteSelectionne would not return it.
QComboBox* ListeAuto(QWidget* parent, const char* nom)
{
    QComboBox* c = Liste(parent, nom, {"Auto"});
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCurrentText(QStringLiteral("Auto"));
    return c;
}

QPlainTextEdit* Memo(QWidget* parent, const char* nom)
{
    auto* m = Nomme(new QPlainTextEdit(parent), nom);
    m->setReadOnly(true);
    m->setMaximumHeight(60);
    return m;
}

QPushButton* Bouton(QWidget* parent, const char* nom, plat::VueAnsi texte)
{
    auto* b = Nomme(new QPushButton(plat::VersQString(texte), parent), nom);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a field could
    // then press one.
    b->setAutoDefault(false);
    return b;
}

QToolButton* Outil(QWidget* parent, const char* nom, plat::VueAnsi bulle)
{
    auto* b = Nomme(new QToolButton(parent), nom);
    b->setText(plat::VersQString(bulle));
    b->setToolTip(plat::VersQString(bulle));
    return b;
}

// Ids count from 0 in the order of `items`, and callers compare checkedId() with them, so
// reordering the captions changes their meaning. No button starts checked; checkedId() is -1 until
// one is. The group belongs to the box.
QGroupBox* Groupe(QWidget* parent, const char* nom, plat::VueAnsi titre, std::initializer_list<plat::VueAnsi> items,
                  QButtonGroup*& boutons)
{
    auto* g = Nomme(new QGroupBox(plat::VersQString(titre), parent), nom);
    auto* v = new QVBoxLayout(g);
    boutons = new QButtonGroup(g);
    int id = 0;
    for (std::string_view i : items) {
        auto* r = new QRadioButton(plat::VersQString(i), g);
        v->addWidget(r);
        boutons->addButton(r, id++);
    }
    return g;
}

QTreeWidget* VueListe(QWidget* parent, const char* nom, std::initializer_list<plat::VueAnsi> colonnes)
{
    auto* v = Nomme(new QTreeWidget(parent), nom);
    QStringList titres;
    for (std::string_view c : colonnes)
        titres << plat::VersQString(c);
    v->setHeaderLabels(titres);
    v->setRootIsDecorated(false);
    // Several rows can be selected at once, so callers must expect more than one.
    v->setSelectionMode(QAbstractItemView::ExtendedSelection);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    plat::ColonnesEntieres(v);
    return v;
}

QTreeWidgetItem* AjouteLigne(QTreeWidget* vue, std::initializer_list<std::string> cellules)
{
    // Giving the view as parent appends the item as the last top-level row; columns without a cell
    // stay empty.
    auto* l = new QTreeWidgetItem(vue);
    int i = 0;
    for (const std::string& c : cellules)
        l->setText(i++, plat::VersQString(c));
    return l;
}

// `noms` needs at least as many entries as `boutons`, since its iterator advances without a check.
// Captions go by position and start again after seven: the eighth button (7 % 7 = 0) is "Ajouter"
// again.
QHBoxLayout* BoutonsListe(QWidget* parent, std::initializer_list<const char*> noms,
                          std::initializer_list<QToolButton**> boutons)
{
    auto* h = new QHBoxLayout;
    const std::string_view bulles[] = {"Ajouter", "Modifier", "Supprimer", "|<", "<", ">", ">|"};
    auto nom = noms.begin();
    std::size_t i = 0;
    for (QToolButton** b : boutons) {
        *b = Outil(parent, *nom++, bulles[i++ % 7]);
        h->addWidget(*b);
    }
    h->addStretch();
    return h;
}

void FixeTexte(QLineEdit* edit, const std::string& texte)
{
    edit->setText(plat::VersQString(texte));
}

// Controls other than line edits and combos are ignored. A combo that is not editable keeps its
// selection when the text is not among its items.
void FixeTexteControle(QWidget* controle, const std::string& texte)
{
    if (auto* e = qobject_cast<QLineEdit*>(controle))
        e->setText(plat::VersQString(texte));
    else if (auto* c = qobject_cast<QComboBox*>(controle))
        c->setCurrentText(plat::VersQString(texte));
}

std::string TexteControle(const QWidget* controle)
{
    if (auto* e = qobject_cast<const QLineEdit*>(controle))
        return plat::DepuisQString(e->text());
    if (auto* c = qobject_cast<const QComboBox*>(controle))
        return plat::DepuisQString(c->currentText());
    return {};
}

// An empty or unknown text clears the selection, since findText answers -1 when nothing matches;
// case counts.
void Selectionne(QComboBox* liste, const std::string& texte)
{
    liste->setCurrentIndex(texte.empty() ? -1 : liste->findText(plat::VersQString(texte), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Ignores case but still compares the whole text: "rouge" finds "Rouge", not "Rouge vif".
void SelectionneSansCasse(QComboBox* liste, const std::string& texte)
{
    liste->setCurrentIndex(texte.empty() ? -1 : liste->findText(plat::VersQString(texte), Qt::MatchFixedString));
}

// Reads the item at the current index, not the text typed in an editable combo.
std::string TexteSelectionne(const QComboBox* liste)
{
    return liste->currentIndex() < 0 ? std::string() : plat::DepuisQString(liste->itemText(liste->currentIndex()));
}

// The earlier selection is lost, so callers select again afterwards.
void Remplit(QComboBox* liste, const std::vector<std::string>& items)
{
    liste->clear();
    for (const std::string& i : items)
        liste->addItem(plat::VersQString(i));
    liste->setCurrentIndex(-1);
}

bool ChoisitTables(QWidget* proprietaire, std::string& tables, std::string& jointure, QLineEdit* edit)
{
    TFenChoixTables dlg(proprietaire, &tables, &jointure, false);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    FixeTexte(edit, tables);
    return true;
}

bool EditeFiltreFixe(QWidget* proprietaire, std::string& filtre, const std::string& tables,
                     const TListeTabStrings* zones, QPlainTextEdit* memo, bool regroupement)
{
    TDlgFiltreBDD dlg(proprietaire, &filtre, tables, nullptr, zones);
    // Has to be set before exec, which returns only once the dialog is closed.
    dlg.ModeRegroupement = regroupement;
    if (dlg.exec() != QDialog::Accepted)
        return false;
    AfficheMemoUneLigne(memo, filtre);
    return true;
}

bool EditeFiltreAppelants(QWidget* proprietaire, std::string& filtre, const std::string& tables,
                          const TListeTabStrings* pretees, QPlainTextEdit* memo, bool regroupement)
{
    TListeTabStrings appelants;
    // Without a lent list, the calling treatments are collected and sorted into a local one, which
    // lives until the modal dialog has returned.
    if (!pretees) {
        NettoieTraitementsAppelants(&appelants, false);
        appelants.TrieCroissant();
        pretees = &appelants;
    }
    return EditeFiltreFixe(proprietaire, filtre, tables, pretees, memo, regroupement);
}

bool EditeFormule(QWidget* proprietaire, std::string& formule, const TListeTabStrings* zones,
                  const TListeTabStrings* champs, QPlainTextEdit* memo)
{
    TDlgFormule dlg(proprietaire, &formule, zones, champs);
    if (!dlg.Execute())
        return false;
    AfficheMemoUneLigne(memo, formule);
    return true;
}

} // namespace outils_editeurs
