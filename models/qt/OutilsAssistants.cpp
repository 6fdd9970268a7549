/*
 * Builds the controls shared by the content wizards and carries values between them and the edited
 * structures. ChampsZone and LignesLangues fill their controls from a structure and write them
 * back in Applique, so nothing typed reaches the caller's data before that call. BandeImages keeps
 * frames and pictures in two parallel vectors and remembers its selection as a frame pointer,
 * which stays right when cells change place. The functions that open an editor go through one
 * helper, which replaces the caller's value only after the editor has answered true.
 */
#include "models/qt/OutilsAssistants.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Identifiants.h"
#include "models/Textes.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/ImagesQt.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Validateurs.h"
#include "platform/qt/TexteQt.h"
#include "base/ListeTabStrings.h"
#include "qrb/StructQRB.h"
#include "zones/ContenusZones.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/TextesInspecteur.h"

namespace tmo = textes::modeles;

namespace assistants {

namespace {

using plat::Q;

// The conversion fails on empty text, on text that is no number and on a value beyond the range of
// int; the result is then 0. For example " 12 " gives 12 and "-" gives 0.
int Entier(const QLineEdit* e)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

int EntierOuZero(const QLineEdit* e)
{
    return Entier(e);
}

std::string NormaliseIdentifiant(const QString& texte)
{
    // Upper case is applied to the Unicode text, before the conversion to 8 bits, so that accented
    // letters are raised too.
    std::string id = plat::DepuisQString(texte.trimmed().toUpper());
    if (!id.empty())
        NormaliseNomFichier(id);
    return id;
}

ChampsZone::ChampsZone(QFormLayout* f, const TEditionContenu& e, bool vertical, bool etire)
{
    edtId = new QLineEdit(plat::VersQString(e.Id));
    edtPositionGauche = new QLineEdit(QString::number(e.Gauche));
    edtPositionHaut = new QLineEdit(QString::number(e.Haut));
    edtId->setObjectName("edtId");
    edtPositionGauche->setObjectName("edtPositionGauche");
    edtPositionHaut->setObjectName("edtPositionHaut");
    edtPositionGauche->setValidator(plat::ValidateurEntier(edtPositionGauche));
    edtPositionHaut->setValidator(plat::ValidateurEntier(edtPositionHaut));
    cboAncrageHorizontal = new QComboBox;
    cboAncrageHorizontal->setObjectName("cboAncrageHorizontal");
    cboAncrageHorizontal->addItems({Q(tmo::Gauche), Q(tmo::Droite)});
    // This entry must stay last: the stored anchor is the list index plus 1, so leaving it out
    // keeps 1 for left and 2 for right.
    if (etire)
        cboAncrageHorizontal->addItem(Q(tmo::GaucheDroite));
    const int ancrages = cboAncrageHorizontal->count();
    // Anchors count from 1 and entries from 0, so anchor 2 selects entry 1. A value outside the
    // list selects the first entry: 3 without the stretched choice shows left, and Applique then
    // writes 1.
    cboAncrageHorizontal->setCurrentIndex(e.AncrageHorizontal >= 1 && e.AncrageHorizontal <= ancrages ? e.AncrageHorizontal - 1 : 0);
    f->addRow(Q(tmo::Identifiant), edtId);
    f->addRow(Q(tmo::PositionGauche), edtPositionGauche);
    f->addRow(Q(tmo::PositionHaut), edtPositionHaut);
    f->addRow(Q(tmo::AncrageHorizontal), cboAncrageHorizontal);
    if (vertical) {
        cboAncrageVertical = new QComboBox;
        cboAncrageVertical->setObjectName("cboAncrageVertical");
        cboAncrageVertical->addItems({Q(tmo::Haut), Q(tmo::Bas), Q(tmo::HautBas)});
        cboAncrageVertical->setCurrentIndex(e.AncrageVertical >= 1 && e.AncrageVertical <= 3 ? e.AncrageVertical - 1 : 0);
        f->addRow(Q(tmo::AncrageVertical), cboAncrageVertical);
    }
}

void ChampsZone::Applique(TEditionContenu& e) const
{
    e.Id = NormaliseIdentifiant(edtId->text());
    e.Gauche = Entier(edtPositionGauche);
    e.Haut = Entier(edtPositionHaut);
    e.AncrageHorizontal = cboAncrageHorizontal->currentIndex() + 1;
    // Without a vertical list the edition keeps the vertical anchor it already had.
    if (cboAncrageVertical)
        e.AncrageVertical = cboAncrageVertical->currentIndex() + 1;
}

namespace {

// The picture of a cell: a left press reports itself.
class ImageCellule : public QLabel {
public:
    ImageCellule(QWidget* parent, std::function<void(QLabel*)> clic) : QLabel(parent), clic_(std::move(clic)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            clic_(this);
    }

private:
    std::function<void(QLabel*)> clic_;
};

} // namespace

BandeImages::BandeImages(QWidget* parent) : QScrollArea(parent)
{
    bande_ = new QWidget;
    setWidget(bande_);
    // Dispose sizes the strip itself; a resizable widget would be stretched by the scroll area
    // instead.
    setWidgetResizable(false);
    // The buttons start without a parent and get one when the layout made by Commandes is
    // installed in a window.
    btnAjouterArticle = new QPushButton(Q(tmo::Ajouter));
    btnModifierArticle = new QPushButton(Q(tmo::ModifierElement));
    btnSupprimerArticle = new QPushButton(Q(tmo::Supprimer));
    btnPositionDebut = new QPushButton(Q(tmo::PositionDebut));
    btnReculeUn = new QPushButton(Q(tmo::Recule));
    btnAvanceUn = new QPushButton(Q(tmo::Avance));
    btnPositionFin = new QPushButton(Q(tmo::PositionFin));
}

QHBoxLayout* BandeImages::Commandes(const std::function<void(int)>& deplace)
{
    auto* l = new QHBoxLayout;
    for (QPushButton* b : {btnAjouterArticle, btnModifierArticle, btnSupprimerArticle})
        l->addWidget(b);
    int vers = 0;
    for (QPushButton* b : {btnPositionDebut, btnReculeUn, btnAvanceUn, btnPositionFin}) {
        l->addWidget(b);
        const int v = vers == 0 ? 0 : vers == 1 ? -1 : vers == 2 ? 1 : 2;
        // The callback and the direction are captured by copy, because the parameter and the loop
        // variable are gone when the button is pressed.
        connect(b, &QPushButton::clicked, this, [deplace, v] { deplace(v); });
        ++vers;
    }
    return l;
}

QLabel* BandeImages::Ajoute(const std::string& bulle)
{
    auto* panneau = new QFrame(bande_);
    panneau->setFrameShape(QFrame::NoFrame);
    panneau->setGeometry(0, 0, 32, 32);
    panneau->setStyleSheet(QStringLiteral("background: white"));
    // The press looks up the picture's index at that moment instead of storing one, since Retire
    // and Deplace change the indexes of existing cells.
    auto* image = new ImageCellule(panneau, [this](QLabel* l) {
        const auto i = std::find(Images.begin(), Images.end(), l);
        if (i == Images.end())
            return;
        const int indice = static_cast<int>(i - Images.begin());
        // The cell is selected before Clic runs, so the callback can already rely on Selection.
        Selectionne(indice);
        if (Clic)
            Clic(indice);
    });
    image->setGeometry(0, 0, 32, 32);
    image->setScaledContents(true);
    image->setToolTip(Q(bulle));
    // A child added to a parent that is already on screen stays hidden until it is shown
    // explicitly.
    panneau->show();
    Panneaux.push_back(panneau);
    Images.push_back(image);
    return image;
}

void BandeImages::Retire(int indice)
{
    if (indice < 0 || indice >= static_cast<int>(Panneaux.size()))
        return;
    // The selection is dropped before the frame is deleted, otherwise the next Selectionne would
    // use a destroyed frame.
    if (Panneaux[static_cast<size_t>(indice)] == selection_)
        selection_ = nullptr;
    // The picture is a child of the frame and is deleted with it, so its pointer is just erased
    // from Images below.
    delete Panneaux[static_cast<size_t>(indice)];
    Panneaux.erase(Panneaux.begin() + indice);
    Images.erase(Images.begin() + indice);
}

int BandeImages::Selection() const
{
    // A null selection matches no entry, since Ajoute stores real frames, and so gives -1.
    const auto i = std::find(Panneaux.begin(), Panneaux.end(), selection_);
    return i == Panneaux.end() ? -1 : static_cast<int>(i - Panneaux.begin());
}

void BandeImages::Selectionne(int indice)
{
    if (selection_)
        selection_->setFrameStyle(QFrame::NoFrame);
    // An index outside the strip, such as -1, clears the selection.
    selection_ = indice >= 0 && indice < static_cast<int>(Panneaux.size()) ? Panneaux[static_cast<size_t>(indice)] : nullptr;
    if (selection_)
        selection_->setFrameStyle(QFrame::Panel | QFrame::Raised);
}

bool BandeImages::Deplace(int vers)
{
    const int i = Selection();
    if (i < 0)
        return false;
    // Both lists get the same move, so a picture keeps the index of its frame, and the selection
    // follows its frame. Only the order changes here: the cells take their new places on screen at
    // the next Dispose.
    DeplaceDans(Panneaux, static_cast<size_t>(i), vers);
    DeplaceDans(Images, static_cast<size_t>(i), vers);
    return true;
}

void BandeImages::Dispose(int largeur, int hauteur, int intervalle)
{
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    int x = 0;
    // With a width of 0 the loop raises this starting value: pictures 16 and 48 high give 48, a
    // single one 16 high gives 20.
    int haute = largeur > 0 ? hauteur : 20;
    for (size_t i = 0; i < Panneaux.size(); ++i) {
        QSize taille(largeur, hauteur);
        if (largeur <= 0) {
            const QPixmap p = Images[i]->pixmap();
            // A cell whose picture is not loaded keeps the 32 x 32 size that Ajoute gave it.
            taille = p.isNull() ? QSize(32, 32) : p.size();
            haute = std::max(haute, taille.height());
        }
        Panneaux[i]->setGeometry(x, 0, taille.width(), taille.height());
        Images[i]->setGeometry(0, 0, taille.width(), taille.height());
        // The interval follows the last cell too: three cells 32 wide with an interval of 4 end at
        // 108, which becomes the strip's width.
        x += taille.width() + intervalle;
    }
    bande_->resize(std::max(x, 1), haute);
    const int barre = horizontalScrollBar()->sizeHint().height();
    // The scroll bar's height is counted whether or not the bar is needed, so that it does not
    // take its room from the cells when it appears.
    const int voulue = haute + 4 + barre;
    // The wanted height is set first because the excess computed below comes from the window's
    // minimum size, which includes this strip.
    setFixedHeight(voulue);
    // The window kept inside the screen: its frame's margins are those of its owner's window
    // until it is shown; the strip keeps room for a 20-pixel cell.
    const QWidget* fenetre = window();
    // Until the strip is placed in a window, window() returns the strip itself and there is
    // nothing to fit to the screen.
    if (fenetre == this || !fenetre->screen())
        return;
    const QWidget* cadre = fenetre->isVisible() || !fenetre->parentWidget() ? fenetre : fenetre->parentWidget()->window();
    const int marges = cadre->frameGeometry().height() - cadre->height();
    const int exces = fenetre->minimumSizeHint().height() + marges - fenetre->screen()->availableGeometry().height();
    // A wanted height of 400 with an excess of 150 becomes 250; the floor stops a small screen
    // from closing the strip altogether.
    if (exces > 0)
        setFixedHeight(std::max(voulue - exces, 20 + 4 + barre));
}

QTimer* Minuterie200(QObject* dialogue, std::function<void()> action)
{
    auto* t = new QTimer(dialogue);
    t->setSingleShot(true);
    t->setInterval(200);
    // The dialog is both the timer's parent and the context of the connection, so the action
    // cannot run once the dialog is destroyed. Starting the timer again while it waits restarts
    // the delay.
    QObject::connect(t, &QTimer::timeout, dialogue, std::move(action));
    return t;
}

bool ChargeImage(QLabel* image, const std::string& chemin)
{
    // Cleared first, so that a failed load leaves an empty label and not the previous picture.
    image->clear();
    QImageReader lecteur(plat::QUtf8(plat::CheminSysteme(chemin)));
    const QImage i = lecteur.read();
    if (i.isNull()) {
        plat::Messages().Information(tmo::TitreInformation, plat::RaisonImageIllisible(lecteur, chemin));
        return false;
    }
    image->setPixmap(QPixmap::fromImage(i));
    return true;
}

LignesLangues::LignesLangues(bool avecTextes, QWidget* parent) : QWidget(parent)
{
    // The languages are copied once, here. Row i of this list matches entry i of Bulles, and of
    // Textes when there is a text column; Remplit and Applique depend on that.
    for (const contenus::LangueRang& l : contenus::Langues())
        if (l.Standard)
            lignes_.push_back(l);
    for (const contenus::LangueRang& l : contenus::Langues())
        if (!l.Standard)
            lignes_.push_back(l);
    defilement_ = new QScrollArea;
    defilement_->setFrameShape(QFrame::NoFrame);
    defilement_->setWidgetResizable(true);
    defilement_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rangees_ = new QWidget;
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(defilement_);
    auto* g = new QGridLayout(rangees_);
    g->setContentsMargins(0, 0, 0, 0);
    int rang = 0;
    for (const contenus::LangueRang& l : lignes_) {
        auto* code = new QLabel(Q(l.Code));
        code->setFixedWidth(50);
        g->addWidget(code, rang, 0);
        // The tooltip edit takes column 2 beside a text edit and column 1 without one.
        int colonne = 1;
        if (avecTextes) {
            Textes.push_back(new QLineEdit);
            g->addWidget(Textes.back(), rang, colonne++);
        }
        Bulles.push_back(new QLineEdit);
        g->addWidget(Bulles.back(), rang, colonne);
        ++rang;
    }
    // Handed over once its layout is in place, as QScrollArea requires for the content to show.
    defilement_->setWidget(rangees_);
}

QSize LignesLangues::sizeHint() const
{
    const QSize s = rangees_->sizeHint();
    // QScrollArea caps its own size hint, so the full size of the rows is given instead. The
    // vertical bar's width is added in advance, so that the bar does not cut into the edits when
    // it appears.
    return {s.width() + defilement_->verticalScrollBar()->sizeHint().width(), s.height()};
}

QSize LignesLangues::minimumSizeHint() const
{
    const QSize m = rangees_->minimumSizeHint();
    const auto* g = static_cast<const QGridLayout*>(rangees_->layout());
    int deux = m.height();
    // Two rows and the gap between them: edits 24 high with a spacing of 6 give 54. The spacing
    // can be negative when the style has no single value, hence the floor of 0.
    if (g->rowCount() > 2 && !Bulles.empty())
        deux = 2 * Bulles.front()->sizeHint().height() + std::max(0, g->verticalSpacing());
    return {m.width() + defilement_->verticalScrollBar()->sizeHint().width(), std::min(m.height(), deux)};
}

namespace {

QString VersEdit(const contenus::LangueRang& l, const contenus::TextesLangues& t)
{
    const std::string& v = t.Donne(l.Standard, l.Rang);
    return l.Standard ? Q(v) : plat::QUtf8(v);
}

// Reverse of VersEdit: both must use the same encoding for a kind of language, otherwise filling
// and applying would alter accented text.
void DepuisEdit(const contenus::LangueRang& l, const QLineEdit* e, contenus::TextesLangues& t)
{
    std::vector<std::string>& liste = l.Standard ? t.Standard : t.Autres;
    std::string v = l.Standard ? plat::DepuisQString(e->text()) : e->text().toUtf8().toStdString();
    // With one entry stored and rows of rank 0, 1 and 2, the first is replaced and the others are
    // appended at their own rank. That match needs the rows to come in increasing rank without a
    // gap, so Applique must keep the order of its rows.
    if (l.Rang < liste.size())
        liste[l.Rang] = std::move(v);
    else
        liste.push_back(std::move(v));
}

} // namespace

void LignesLangues::Remplit(const contenus::TextesLangues* textes, const contenus::TextesLangues& bulles)
{
    for (size_t i = 0; i < lignes_.size(); ++i) {
        if (textes && i < Textes.size())
            Textes[i]->setText(VersEdit(lignes_[i], *textes));
        Bulles[i]->setText(VersEdit(lignes_[i], bulles));
    }
}

void LignesLangues::Applique(contenus::TextesLangues* textes, contenus::TextesLangues& bulles) const
{
    for (size_t i = 0; i < lignes_.size(); ++i) {
        if (textes && i < Textes.size())
            DepuisEdit(lignes_[i], Textes[i], *textes);
        DepuisEdit(lignes_[i], Bulles[i], bulles);
    }
}

namespace {

bool Edite(std::string_view editeur, QWidget* proprietaire, TParamValeurInspecteur& ligne, std::string_view type,
           std::string& valeur)
{
    // The editor works on a copy, so whatever it changed before a cancel does not reach the
    // caller.
    std::string v = valeur;
    if (!AppelleEditeurInspecteur(editeur, ligne, type, v, {}, proprietaire))
        return false;
    valeur = std::move(v);
    return true;
}

} // namespace

bool EditeTaches(QWidget* proprietaire, TtplBlocQRB* bloc, std::string& valeur)
{
    TParamValeurInspecteur ligne;
    ligne.BlocQRB = bloc;
    return Edite(NomsEditeurs::TFenListeLiens, proprietaire, ligne, {}, valeur);
}

bool EditeTableAide(QWidget* proprietaire, TtplBlocQRB* bloc, std::string& valeur)
{
    TParamValeurInspecteur ligne;
    ligne.BlocQRB = bloc;
    return Edite(NomsEditeurs::TFenListeTablesAide, proprietaire, ligne, {}, valeur);
}

bool EditeRaccourci(QWidget* proprietaire, std::string& valeur)
{
    TParamValeurInspecteur ligne;
    return Edite(NomsEditeurs::TFenShortCut, proprietaire, ligne, {}, valeur);
}

bool EditeFormule(QWidget* proprietaire, bool style, std::string& valeur)
{
    // The editor's line receives the address of this local list, which therefore has to live until
    // Edite returns.
    TListeTabStrings zones;
    // Without a current document the list stays empty and the editor is still called.
    if (StructureQRBCourante)
        StructureQRBCourante->RecenseZones(zones, style, !style, false, false);
    zones.TrieCroissant();
    TParamValeurInspecteur ligne;
    ligne.ZonesEcran = &zones;
    ligne.FormuleStyle = style;
    return Edite(NomsEditeurs::TDlgFormule, proprietaire, ligne, textes::inspecteur::TypeFormule, valeur);
}

} // namespace assistants
