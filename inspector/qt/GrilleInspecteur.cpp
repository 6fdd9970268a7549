/*
 * Shows the inspector's rows in a Qt table and sends edits back to them. The table model holds no
 * data: it asks TModeleInspecteur for texts, colours, editor types and buttons, and passes the
 * last three kinds of answer the delegate needs through private roles. The delegate creates the
 * editors, draws the button and reports its clicks by a signal. On commit, the delegate's
 * setModelData calls the model's setData, which stores the text in the cell. The view needs its
 * model before AppliqueFusions, which must run again whenever the rows are replaced.
 */
#include "inspector/qt/GrilleInspecteur.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "inspector/ModeleInspecteur.h"
#include "platform/qt/TexteQt.h"
#include "zones/TextesInspecteur.h"
#include "platform/qt/QtPlatform.h"

namespace {

// Roles through which the delegate reads a row's editor.
enum Role : int { RoleBouton = Qt::UserRole + 1, RoleEditeur, RoleChoix };

// Splits a 0xRRGGBB value: 0xFF8000 gives red 255, green 128, blue 0.
QColor Couleur(uint32_t rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QStringList ListeQt(const std::vector<std::string>& textes)
{
    QStringList l;
    for (const std::string& t : textes)
        l << plat::VersQString(t);
    return l;
}

} // namespace

// --- model

TModeleGrilleInspecteur::TModeleGrilleInspecteur(TModeleInspecteur& modele, QObject* parent)
    : QAbstractTableModel(parent), modele_(modele)
{
}

// The inspector's rows have already been replaced when this is called, so nothing happens between
// the two calls; the reset makes the view drop what it knew of the old rows and ask again.
void TModeleGrilleInspecteur::Recharge()
{
    beginResetModel();
    endResetModel();
}

void TModeleGrilleInspecteur::CelluleChangee(int r)
{
    emit dataChanged(index(r, ColonneValeur), index(r, ColonneValeur));
}

int TModeleGrilleInspecteur::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : modele_.NombreLignes();
}

int TModeleGrilleInspecteur::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NombreColonnesInspecteur;
}

// Decodes the cell according to its row's EstUTF8 flag. The setData method encodes by the same
// flag, so the two must change together.
QString TModeleGrilleInspecteur::TexteValeur(int r) const
{
    const std::string& c = modele_.Cellule(r);
    return modele_.Ligne(r).EstUTF8 ? plat::QUtf8(c) : plat::VersQString(c);
}

QVariant TModeleGrilleInspecteur::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = index.row();
    const int c = index.column();
    const TParamValeurInspecteur& l = modele_.Ligne(r);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (c == ColonneLibelle)
            return plat::VersQString(l.EstSection() ? l.TitreSection : l.Libelle);
        // A row of another type shows no value text, even though it has a value column.
        if (c == ColonneValeur && l.TypeLigne == TParamValeurInspecteur::LigneValeur)
            return TexteValeur(r);
        return {};
    case Qt::ForegroundRole:
        if (auto t = modele_.AdvStringGridGetCellColor(r, c).Texte)
            return Couleur(*t);
        return {};
    case Qt::BackgroundRole:
        // The fixed column takes the button colour of the palette and never asks the inspector for
        // a background.
        if (c == ColonneFixe)
            return QApplication::palette().button();
        if (auto f = modele_.AdvStringGridGetCellColor(r, c).Fond)
            return Couleur(*f);
        return {};
    case Qt::FontRole:
        if (modele_.AdvStringGridGetCellColor(r, c).Gras) {
            QFont f = QApplication::font();
            f.setBold(true);
            return f;
        }
        return {};
    case RoleBouton:
        // True only in the button column of a row that has a button; paint and editorEvent both
        // rely on this to decide whether a button is there.
        return c == ColonneBouton && modele_.AvecBouton(r);
    case RoleEditeur:
        return static_cast<int>(modele_.AdvStringGridGetEditorType(r, c));
    case RoleChoix:
        return ListeQt(modele_.Choix(r));
    default:
        return {};
    }
}

// Stores an edited text after the same permission test as flags, so a cell that cannot be opened
// for editing cannot be written through the model either.
bool TModeleGrilleInspecteur::setData(const QModelIndex& index, const QVariant& valeur, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !modele_.AdvStringGridCanEditCell(index.row(), index.column()))
        return false;
    const int r = index.row();
    const QString texte = valeur.toString();
    // Compared in displayed form, so opening and closing an editor without a change cannot rewrite
    // bytes that the conversion fails to reproduce. It counts as a success, but no change is
    // signalled.
    if (texte == TexteValeur(r))
        return true;
    if (modele_.Ligne(r).EstUTF8) {
        const QByteArray u = texte.toUtf8();
        modele_.FixeCellule(r, std::string(u.constData(), static_cast<size_t>(u.size())));
    } else {
        modele_.FixeCellule(r, plat::DepuisQString(texte));
    }
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TModeleGrilleInspecteur::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (modele_.AdvStringGridCanEditCell(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant TModeleGrilleInspecteur::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == ColonneLibelle)
        return plat::VersQString(textes::inspecteur::EnteteParametres);
    if (section == ColonneValeur)
        return plat::VersQString(textes::inspecteur::EnteteValeurs);
    return QString();
}

// --- delegate

TDelegueInspecteur::TDelegueInspecteur(QObject* parent) : QStyledItemDelegate(parent) {}

// Centres the square button in the cell: in a cell 39 wide and 22 high at the origin, it starts at
// x = (39 - 20) / 2 = 9 and y = (22 - 20) / 2 = 1.
QRect TDelegueInspecteur::RectangleBouton(const QRect& cellule)
{
    return QRect(cellule.left() + (cellule.width() - CoteBouton) / 2, cellule.top() + (cellule.height() - CoteBouton) / 2,
                 CoteBouton, CoteBouton);
}

// Drives the view through the delegate's signals: commitData makes it call setModelData, and
// closeEditor makes it release the editor through destroyEditor. The commit must come first, or
// the typed text would be lost. Without an open editor, nothing happens.
void TDelegueInspecteur::ValideEdition()
{
    if (QWidget* e = editeur_) {
        emit commitData(e);
        emit closeEditor(e, QAbstractItemDelegate::NoHint);
    }
}

QWidget* TDelegueInspecteur::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    QWidget* e = nullptr;
    const auto type = static_cast<EditeurCellule>(index.data(RoleEditeur).toInt());
    if (type == EditeurCellule::ComboModifiable || type == EditeurCellule::ComboListe) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(type == EditeurCellule::ComboModifiable);
        // Typed text is a value for the cell, so Enter must not add it to the list of choices.
        combo->setInsertPolicy(QComboBox::NoInsert);
        e = combo;
    } else {
        e = QStyledItemDelegate::createEditor(parent, option, index);
    }
    // Remembered so that ValideEdition can reach the editor from outside the view; the field is
    // mutable because Qt declares this method const.
    editeur_ = e;
    return e;
}

void TDelegueInspecteur::setEditorData(QWidget* editeur, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editeur);
    if (!combo) {
        QStyledItemDelegate::setEditorData(editeur, index);
        return;
    }
    const QString texte = index.data(Qt::EditRole).toString();
    combo->clear();
    combo->addItems(index.data(RoleChoix).toStringList());
    // A text found among no choice gives index -1. In a list without typing, nothing is then
    // selected, and setModelData leaves the cell as it was until a choice is made.
    combo->setCurrentIndex(combo->findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Comes after the selection, since setting the index also changes the edit text: a value
    // outside the choices would otherwise appear empty.
    if (combo->isEditable())
        combo->setEditText(texte);
}

void TDelegueInspecteur::setModelData(QWidget* editeur, QAbstractItemModel* modele, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editeur);
    if (!combo) {
        QStyledItemDelegate::setModelData(editeur, modele, index);
        return;
    }
    // A list without typing only gives one of its choices.
    if (combo->isEditable())
        modele->setData(index, combo->currentText(), Qt::EditRole);
    else if (combo->currentIndex() >= 0)
        modele->setData(index, combo->itemText(combo->currentIndex()), Qt::EditRole);
}

void TDelegueInspecteur::destroyEditor(QWidget* editeur, const QModelIndex& index) const
{
    // Cleared only for the editor being tracked, so that the late destruction of an earlier one
    // does not make a newer one be forgotten.
    if (editeur_ == editeur)
        editeur_ = nullptr;
    QStyledItemDelegate::destroyEditor(editeur, index);
}

void TDelegueInspecteur::paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The base class paints the cell first, background and selection included; the button is then
    // drawn over it.
    QStyledItemDelegate::paint(peintre, option, index);
    if (!index.data(RoleBouton).toBool())
        return;
    QStyleOptionButton bouton;
    bouton.rect = RectangleBouton(option.rect);
    bouton.text = plat::VersQString(textes::inspecteur::BoutonEditeur);
    bouton.state = QStyle::State_Enabled | QStyle::State_Raised;
    const QWidget* w = option.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_PushButton, &bouton, peintre, w);
}

// Handles the mouse on the drawn button, which is no real widget. The left button is tested
// against the rectangle paint uses, so the clickable area is the visible one; other events go to
// the base class.
bool TDelegueInspecteur::editorEvent(QEvent* e, QAbstractItemModel* modele, const QStyleOptionViewItem& option,
                                     const QModelIndex& index)
{
    if (index.data(RoleBouton).toBool()) {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick ||
            e->type() == QEvent::MouseButtonRelease) {
            auto* souris = static_cast<QMouseEvent*>(e);
            if (souris->button() == Qt::LeftButton && RectangleBouton(option.rect).contains(souris->position().toPoint())) {
                // The click is reported on release only, but press and double-click are consumed
                // as well, so that the view does not take them as a request to edit the cell.
                if (e->type() == QEvent::MouseButtonRelease)
                    emit BoutonClique(index.row());
                return true;
            }
        }
    }
    return QStyledItemDelegate::editorEvent(e, modele, option, index);
}

// --- view

TVueGrilleInspecteur::TVueGrilleInspecteur(QWidget* parent)
    : QTableView(parent), delegue_(new TDelegueInspecteur(this))
{
    setItemDelegate(delegue_);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(22);
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // These gestures open an editor only where the model's flags include ItemIsEditable.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TVueGrilleInspecteur::AppliqueFusions()
{
    auto* m = qobject_cast<TModeleGrilleInspecteur*>(model());
    // Without this model the header may have no sections, and setting the resize mode of a column
    // needs that column to exist.
    if (!m)
        return;
    QHeaderView* h = horizontalHeader();
    // Lowered before the widths are set, so that the style's own minimum does not rule out the
    // narrow columns.
    h->setMinimumSectionSize(1);
    h->setSectionResizeMode(ColonneFixe, QHeaderView::Fixed);
    h->setSectionResizeMode(ColonneLibelle, QHeaderView::Interactive);
    h->setSectionResizeMode(ColonneValeur, QHeaderView::Stretch);
    h->setSectionResizeMode(ColonneBouton, QHeaderView::Fixed);
    setColumnWidth(ColonneFixe, 21);
    setColumnWidth(ColonneLibelle, 399);
    // The Stretch mode gives this column the width the others leave, so 524 does not hold once the
    // view is laid out.
    setColumnWidth(ColonneValeur, 524);
    setColumnWidth(ColonneBouton, 39);
    // Old spans are removed first: they are tied to row numbers, and a new list may have other
    // kinds of rows there.
    clearSpans();
    const TModeleInspecteur& inspecteur = m->Inspecteur();
    // A row with a merge gets one span within that row: Colonne 1 with NombreColonnes 3 joins
    // columns 1 to 3. Rows without one keep separate cells.
    for (int r = 0; r < inspecteur.NombreLignes(); ++r)
        if (auto f = inspecteur.Fusion(r))
            setSpan(r, f->Colonne, 1, f->NombreColonnes);
}
