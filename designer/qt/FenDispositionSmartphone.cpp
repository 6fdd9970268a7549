/*
 * Edits the arrangement of zones in a grid through a table view, with buttons and a hand-made drag
 * and drop. The TDispositionSmartphone object holds the content and the current cell; the model
 * and the delegate read it directly, and each command changes it first, then calls Actualise to
 * bring the view into line. Selection travels both ways, from the view through currentChanged and
 * to the view through SelectionneCourante, with synchronisation_ stopping the echo. Grid rows
 * count the title row as 0, so they are one more than the view's rows throughout.
 */
#include "designer/qt/FenDispositionSmartphone.h"

#include <functional>

#include <QAbstractTableModel>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "designer/TextesSmartphone.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"

namespace tx = textes::smartphone;

// The layout as the view reads it: grid row r is the view's row r - 1, the title row its header.
// It keeps the counts the view last saw, so that it can tell the view what changed.
class TModeleGrilleMobile : public QAbstractTableModel {
public:
    TModeleGrilleMobile(const TDispositionSmartphone& disposition, QObject* parent)
        : QAbstractTableModel(parent), disposition_(disposition), lignes_(disposition.DonneNombreLignes() - 1),
          colonnes_(disposition.DonneNombreColonnes())
    {
    }
    // A table's cells have no children, so a valid parent gets 0. The count comes from the copy,
    // not the layout, because Qt must see the old value until the matching begin call has been
    // made.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : lignes_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : colonnes_; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return plat::VersQString(disposition_.DonneTexte({index.row() + 1, index.column()}));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return {};
        return plat::VersQString(disposition_.DonneTexte({0, section}));
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    // Call it after each change of the layout. It announces the difference between the counts kept
    // here and the layout's: going from 3 columns to 5 inserts columns 3 to 4, and going from 5 to
    // 3 removes columns 3 to 4. Each kept count changes between its begin and end calls, as Qt's
    // model rules require.
    void Synchronise()
    {
        const int colonnes = disposition_.DonneNombreColonnes();
        if (colonnes > colonnes_) {
            beginInsertColumns({}, colonnes_, colonnes - 1);
            colonnes_ = colonnes;
            endInsertColumns();
        } else if (colonnes < colonnes_) {
            beginRemoveColumns({}, colonnes, colonnes_ - 1);
            colonnes_ = colonnes;
            endRemoveColumns();
        }
        const int lignes = disposition_.DonneNombreLignes() - 1;
        if (lignes > lignes_) {
            beginInsertRows({}, lignes_, lignes - 1);
            lignes_ = lignes;
            endInsertRows();
        }
        // A swap or a move changes the texts without changing the counts, so all cells are
        // announced as changed. With no rows or columns there would be no valid corner to name.
        if (lignes_ > 0 && colonnes_ > 0)
            emit dataChanged(index(0, 0), index(lignes_ - 1, colonnes_ - 1));
        emit headerDataChanged(Qt::Horizontal, 0, colonnes_ - 1);
    }

private:
    const TDispositionSmartphone& disposition_;
    int lignes_;
    int colonnes_;
};

namespace {

// A zone's cell: the name in bold at 2,2 and the type at 2,20; the current cell light grey.
class TDelegueCellule : public QStyledItemDelegate {
public:
    TDelegueCellule(const TDispositionSmartphone& disposition, QObject* parent)
        : QStyledItemDelegate(parent), disposition_(disposition)
    {
    }
    // The highlight follows the layout's current cell, not the view's selection state, so the
    // viewport has to be repainted when that cell changes even if no text does.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TCelluleMobile courante = disposition_.DonneCourante();
        const bool estCourante = courante == TCelluleMobile{index.row() + 1, index.column()};
        // The view uses the same painter for the other cells, so the pen and fonts set here must
        // not leak out.
        p->save();
        p->fillRect(option.rect, estCourante ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white));
        const QString texte = index.data().toString();
        // The model gives a zone's two texts in one string: "abc||de" has its separator at 3, so
        // left(3) gives "abc" and mid(5) gives "de".
        const qsizetype separateur = texte.indexOf(QStringLiteral("||"));
        if (separateur >= 0) {
            QFont gras = option.font;
            gras.setBold(true);
            p->setPen(Qt::black);
            p->setFont(gras);
            // Drawing at a point places the baseline there; adding the ascent turns the offset of
            // 2 into the top of the text.
            p->drawText(option.rect.topLeft() + QPoint(2, 2 + QFontMetrics(gras).ascent()), texte.left(separateur));
            p->setFont(option.font);
            p->drawText(option.rect.topLeft() + QPoint(2, 20 + QFontMetrics(option.font).ascent()),
                        texte.mid(separateur + 2));
        } else if (!texte.isEmpty()) {
            p->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, texte);
        }
        p->restore();
    }

private:
    const TDispositionSmartphone& disposition_;
};

// Hands the grid's mouse events to the dialog; a child of the grid, it goes with it.
class TFiltreGrille : public QObject {
public:
    TFiltreGrille(QObject* parent, std::function<bool(QEvent*)> traitement)
        : QObject(parent), traitement_(std::move(traitement))
    {
    }
    // Returning true keeps the event from the view; false lets the view handle it as usual.
    bool eventFilter(QObject*, QEvent* e) override { return traitement_(e); }

private:
    std::function<bool(QEvent*)> traitement_;
};

QPushButton* Bouton(std::string_view texte, QWidget* parent)
{
    return new QPushButton(plat::VersQString(texte), parent);
}

} // namespace

TFenPresentationMobile::TFenPresentationMobile(QWidget* proprietaire, TtplBlocQRB* traitement)
    : plat::TDialogueBase(proprietaire), disposition_(std::make_unique<TDispositionSmartphone>(traitement))
{
    setWindowTitle(plat::VersQString(tx::TitreDisposition));
    setSizeGripEnabled(true);
    resize(930, 396);
    setWindowState(windowState() | Qt::WindowMaximized);

    StringGrid = new QTableView(this);
    StringGrid->setObjectName("StringGrid");
    // The model, the delegate and the event filter are all children of StringGrid and are
    // destroyed with it.
    modele_ = new TModeleGrilleMobile(*disposition_, StringGrid);
    StringGrid->setModel(modele_);
    StringGrid->setItemDelegate(new TDelegueCellule(*disposition_, StringGrid));
    StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid->setDragEnabled(false);
    StringGrid->setShowGrid(true);
    // Scrolling by item makes the scroll bar values count rows and columns instead of pixels,
    // which CelluleSousPointeur depends on.
    StringGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    StringGrid->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    StringGrid->setToolTip(plat::VersQString(tx::AideGrille));
    StringGrid->verticalHeader()->hide();
    // The style's own minimum could otherwise make rows taller than HauteurCellule, and the
    // pointer calculation would no longer match the screen.
    StringGrid->verticalHeader()->setMinimumSectionSize(1);
    StringGrid->verticalHeader()->setDefaultSectionSize(TDispositionSmartphone::HauteurCellule);
    StringGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* titres = StringGrid->horizontalHeader();
    titres->setDefaultSectionSize(TDispositionSmartphone::LargeurCellule);
    titres->setSectionResizeMode(QHeaderView::Interactive);
    titres->setFixedHeight(TDispositionSmartphone::HauteurCellule);
    titres->setDefaultAlignment(Qt::AlignCenter);
    titres->setHighlightSections(false);
    titres->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #808080; color: white; "
                                         "font-weight: bold; border: 0px; border-right: 1px solid #c0c0c0; }"));
    auto* filtre = new TFiltreGrille(StringGrid, [this](QEvent* e) { return GrilleSouris(e); });
    // A scrolling view receives its mouse events on the viewport, so a filter on StringGrid itself
    // would miss them.
    StringGrid->viewport()->installEventFilter(filtre);
    // This must come after setModel, which gives the view a new selection model. The handler
    // passes the user's selection, by mouse or keyboard, to the layout, and ignores the changes
    // the dialog makes itself.
    connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& courant) {
                if (synchronisation_ || !courant.isValid())
                    return;
                disposition_->SelectionneCellule({courant.row() + 1, courant.column()});
                StringGrid->viewport()->update();
            });

    ConstruitBoutons();
    SelectionneCourante();
}

// Members are destroyed before QWidget deletes its children, so disposition_ would be gone while
// the view, its model and its delegate still referred to it. Deleting the view here reverses that
// order.
TFenPresentationMobile::~TFenPresentationMobile()
{
    // The view and its delegate read the layout until they go.
    delete StringGrid;
}

void TFenPresentationMobile::ConstruitBoutons()
{
    // The arrows are not in the 8-bit code page: their captions come from UTF-8.
    btn_haut = new QPushButton(QString::fromUtf8("\xE2\x86\x91"), this);
    btn_haut->setObjectName("btn_haut");
    btn_bas = new QPushButton(QString::fromUtf8("\xE2\x86\x93"), this);
    btn_bas->setObjectName("btn_bas");
    btn_gauche = new QPushButton(QString::fromUtf8("\xE2\x86\x90"), this);
    btn_gauche->setObjectName("btn_gauche");
    btn_droite = new QPushButton(QString::fromUtf8("\xE2\x86\x92"), this);
    btn_droite->setObjectName("btn_droite");
    for (QPushButton* b : {btn_haut, btn_bas, btn_gauche, btn_droite})
        b->setFixedSize(22, 23);
    Label1 = new QLabel(plat::VersQString(tx::Intervertir), this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    auto* croix = new QGridLayout;
    croix->addWidget(btn_haut, 0, 1, Qt::AlignCenter);
    croix->addWidget(btn_gauche, 1, 0);
    croix->addWidget(Label1, 1, 1);
    croix->addWidget(btn_droite, 1, 2);
    croix->addWidget(btn_bas, 2, 1, Qt::AlignCenter);

    btnAjouterColonne = Bouton(tx::AjouterColonne, this);
    btnAjouterColonne->setObjectName("btnAjouterColonne");
    btnSupprimerColonne = Bouton(tx::SupprimerColonne, this);
    btnSupprimerColonne->setObjectName("btnSupprimerColonne");
    btnSupprimerMobile = Bouton(tx::RetirerZone, this);
    btnSupprimerMobile->setObjectName("btnSupprimerMobile");
    btnInsererLigne = Bouton(tx::InsererLigne, this);
    btnInsererLigne->setObjectName("btnInsererLigne");
    btnSupprimerLigne = Bouton(tx::SupprimerLigne, this);
    btnSupprimerLigne->setObjectName("btnSupprimerLigne");
    auto* commandes = new QGridLayout;
    commandes->addWidget(btnAjouterColonne, 0, 0);
    commandes->addWidget(btnSupprimerColonne, 1, 0);
    commandes->addWidget(btnInsererLigne, 0, 1);
    commandes->addWidget(btnSupprimerLigne, 1, 1);
    commandes->addWidget(btnSupprimerMobile, 2, 0);

    Label2 = new QLabel(plat::VersQString(tx::GlisserDeposer), this);
    Label2->setObjectName("Label2");
    Label3 = new QLabel(plat::VersQString(tx::NonGeres), this);
    Label3->setObjectName("Label3");
    for (QLabel* l : {Label2, Label3})
        l->setWordWrap(true);

    btnOK = Bouton(tx::Ok, this);
    btnOK->setObjectName("btnOK");
    btnAnnuler = Bouton(tx::Annuler, this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setDefault(true);
    auto* bas = new QHBoxLayout;
    bas->addLayout(croix);
    bas->addSpacing(16);
    bas->addLayout(commandes);
    bas->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}), 1);
    auto* tout = new QVBoxLayout(this);
    tout->addWidget(StringGrid, 1);
    tout->addWidget(Label2);
    tout->addWidget(Label3);
    tout->addLayout(bas);

    connect(btn_haut, &QPushButton::clicked, this, [this] { Echange(SensEchange::Haut); });
    connect(btn_bas, &QPushButton::clicked, this, [this] { Echange(SensEchange::Bas); });
    connect(btn_gauche, &QPushButton::clicked, this, [this] { Echange(SensEchange::Gauche); });
    connect(btn_droite, &QPushButton::clicked, this, [this] { Echange(SensEchange::Droite); });
    // The commands whose method returns a bool refresh the view only when it is true; InsereLigne
    // is followed by a refresh each time.
    connect(btnAjouterColonne, &QPushButton::clicked, this, [this] {
        if (disposition_->AjouteColonne())
            Actualise();
    });
    connect(btnSupprimerColonne, &QPushButton::clicked, this, [this] {
        if (disposition_->SupprimeDerniereColonne())
            Actualise();
    });
    connect(btnInsererLigne, &QPushButton::clicked, this, [this] {
        disposition_->InsereLigne();
        Actualise();
    });
    connect(btnSupprimerLigne, &QPushButton::clicked, this, [this] {
        if (disposition_->SupprimeLigne())
            Actualise();
    });
    connect(btnSupprimerMobile, &QPushButton::clicked, this, [this] {
        if (disposition_->RetireZone())
            Actualise();
    });
    connect(btnOK, &QPushButton::clicked, this, &TFenPresentationMobile::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenPresentationMobile::reject);
}

void TFenPresentationMobile::showEvent(QShowEvent* e)
{
    plat::TDialogueBase::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored; skipping them avoids repeating the message.
    if (!e->spontaneous() && disposition_->EstVide())
        plat::Messages().Information("", tx::AucuneZone);
}

bool TFenPresentationMobile::ValideOk()
{
    // No other path in this dialog calls Valide.
    disposition_->Valide();
    return true;
}

void TFenPresentationMobile::Echange(SensEchange sens)
{
    if (disposition_->Echange(sens))
        Actualise();
}

// Brings the view up to date after a change of the layout: counts and texts first, since the
// current cell may lie in a row or column the view does not know yet, then the selection.
void TFenPresentationMobile::Actualise()
{
    // Removing columns can make the view choose another current cell. Without the flag, the
    // currentChanged handler would write that choice into the layout and lose its own current
    // cell.
    synchronisation_ = true;
    modele_->Synchronise();
    synchronisation_ = false;
    SelectionneCourante();
    StringGrid->viewport()->update();
}

void TFenPresentationMobile::SelectionneCourante()
{
    const TCelluleMobile c = disposition_->DonneCourante();
    // The index is invalid when the current cell is in the title row (0 - 1 = -1) or outside the
    // grid; the view's selection is then left alone.
    const QModelIndex i = modele_->index(c.Ligne - 1, c.Colonne);
    if (!i.isValid())
        return;
    synchronisation_ = true;
    StringGrid->setCurrentIndex(i);
    synchronisation_ = false;
    StringGrid->scrollTo(i);
}

// ---------------------------------------------------------------------------------------------
// Drag and drop

TCelluleMobile TFenPresentationMobile::CelluleSousPointeur(QPoint point) const
{
    // Converts a viewport position to a grid cell. Widths are read at each call because the user
    // can resize columns. The vertical scroll value gets + 1 because view row 0 is grid row 1:
    // with the bar at 4, the first visible grid row is 5.
    std::vector<int> largeurs;
    for (int c = 0; c < modele_->columnCount({}); ++c)
        largeurs.push_back(StringGrid->columnWidth(c));
    // The viewport starts below the title row.
    return TDispositionSmartphone::CelluleSousPointeur(point.x(), point.y() + TDispositionSmartphone::HauteurCellule,
                                                       StringGrid->horizontalScrollBar()->value(),
                                                       StringGrid->verticalScrollBar()->value() + 1, largeurs);
}

// The result is in viewport coordinates. A title cell has no index in the model and gives an empty
// rectangle.
QRect TFenPresentationMobile::RectangleCellule(TCelluleMobile cellule) const
{
    return StringGrid->visualRect(modele_->index(cellule.Ligne - 1, cellule.Colonne));
}

// Runs the drag as a small state machine: a left press sets presse_ if the layout agrees to start
// from that cell, enough movement sets glisse_, and the release clears both. The return value is
// the event filter's.
bool TFenPresentationMobile::GrilleSouris(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        // Consumed, so a right press does not change the selection.
        if (m->button() == Qt::RightButton)
            return true;
        if (m->button() != Qt::LeftButton)
            return false;
        pointPresse_ = m->position().toPoint();
        presse_ = disposition_->CommenceGlisser(CelluleSousPointeur(pointPresse_));
        glisse_ = false;
        // The view still gets the press and selects the cell, which reaches the layout through
        // currentChanged.
        return false;
    }
    case QEvent::MouseMove: {
        if (!presse_)
            return false;
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        // A small shake during a click is not a drag. With a start distance of 10, a move of (3,
        // 4) counts 7 and is ignored, while (6, 5) counts 11 and starts it. Once set, glisse_
        // stays set even if the pointer comes back.
        if (!glisse_ && (p - pointPresse_).manhattanLength() >= QApplication::startDragDistance())
            glisse_ = true;
        if (glisse_) {
            const bool accepte = disposition_->SurvoleGlisser(CelluleSousPointeur(p));
            StringGrid->viewport()->setCursor(accepte ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
        }
        // The view's own selection does not follow a pressed zone.
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton || !presse_)
            return false;
        // A press released without a drag passes {-1, -1}, which is no cell of the grid, so the
        // pressed cell is not taken for a target. TermineGlisser is still called, to close what
        // CommenceGlisser opened.
        const TCelluleMobile cible = glisse_ ? CelluleSousPointeur(m->position().toPoint()) : TCelluleMobile{-1, -1};
        presse_ = glisse_ = false;
        StringGrid->viewport()->unsetCursor();
        if (disposition_->TermineGlisser(cible))
            Actualise();
        // The view ends its own press (a release selects nothing).
        return false;
    }
    // The second press of a double click arrives as its own event type and ends up here, so it
    // starts no drag.
    default:
        return false;
    }
}
