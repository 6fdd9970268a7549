/*
 * Shows an HTML text in a web editing page, either as an inert preview inside another widget or as
 * a modal window. A text goes through echanges_ first, and the page is then loaded from the
 * address echanges_ gives. When echanges_ reports a failure, a read-only plain text box takes the
 * place of the page. The modal window sends its text at once; the embedded one waits for the event
 * loop, with texteEnAttente_, enAttente_ and transmis_ recording what is still to be sent.
 */
#include "zones/qt/FenEditeurHTML.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "platform/qt/web/PageWeb.h"
#include "zones/TextesTexteHTML.h"
#include "zones/ZoneTypeTexteHTML.h"
#include "zones/qt/OutilsControlesQt.h"

namespace {

namespace tx = textes::zones::texte_html;

constexpr int LargeurMinimale = 560;
constexpr int TailleModale = 500;

} // namespace

TFenEditeurHTML::TFenEditeurHTML(QWidget* proprietaire, TParamEditeurHTML param, bool integre, int hauteur,
                                 int largeur, int haut, int gauche)
    : plat::TDialogueBase(proprietaire), echanges_(std::move(param)),
      integre_(integre)
{
    setWindowTitle(plat::VersQString(tx::TitreEditeur));
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    MemoHTMLBrut = new QPlainTextEdit(this);
    MemoHTMLBrut->setObjectName("MemoHTMLBrut");
    MemoHTMLBrut->setReadOnly(true);
    MemoHTMLBrut->setFrameShape(QFrame::NoFrame);
    // Hidden explicitly, since EnTexteBrut reads this flag to tell which view is in use.
    MemoHTMLBrut->hide();
    disposition->addWidget(MemoHTMLBrut);
    if (integre_) {
        // A borderless child; the design surface, not the preview, takes the mouse.
        setWindowFlags(Qt::Widget);
        RendInerte(this);
        setGeometry(gauche, haut, largeur, hauteur);
    } else {
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        setSizeGripEnabled(true);
        setMinimumWidth(LargeurMinimale);
        // The minimum wins over a smaller request: the modal size of 500 by 500 opens as 560 by
        // 500.
        resize(std::max(largeur, LargeurMinimale), hauteur);
        // Centres on the owner's top-level window, or on the primary screen without an owner. With
        // neither, the rectangle is invalid and the window is not moved.
        const QWidget* centre = proprietaire ? proprietaire->window() : nullptr;
        const QRect zone = centre ? centre->frameGeometry()
                                  : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                                      : QRect());
        if (zone.isValid())
            move(zone.center() - rect().center());
    }
}

TFenEditeurHTML::~TFenEditeurHTML() = default;

// isHidden tells whether the box itself was hidden, so the answer holds even while the window
// around it is not shown; isVisible would not.
bool TFenEditeurHTML::EnTexteBrut() const
{
    return MemoHTMLBrut && !MemoHTMLBrut->isHidden();
}

void TFenEditeurHTML::ChargeTexte(const std::string& texte)
{
    if (!integre_) {
        transmis_ = true;
        echanges_.ChargeTexte(texte);
        Affiche();
        return;
    }
    // Calls made before the timer fires share one sending, and the last text wins. With `this` as
    // context, the timer is dropped if the window is destroyed first.
    texteEnAttente_ = texte;
    if (!enAttente_) {
        enAttente_ = true;
        QTimer::singleShot(0, this, [this] { Transmet(); });
    }
}

void TFenEditeurHTML::Transmet()
{
    if (!enAttente_)
        return;
    // Cleared before the sending, so a text that arrives during it sets the flag again and gets
    // its own timer.
    enAttente_ = false;
    transmis_ = true;
    echanges_.ChargeTexte(texteEnAttente_);
    Affiche();
}

std::string TFenEditeurHTML::RecupereTexte()
{
    // Nothing was stored on the site yet: no request.
    if (!transmis_)
        return texteEnAttente_;
    // The flag is read after the request: a newer text still waiting to be sent takes precedence
    // over the answer.
    std::string texte = echanges_.RecupereTexte();
    return enAttente_ ? texteEnAttente_ : texte;
}

// Chooses the view from the state of echanges_, so it has to be called after each sending and
// after a failed navigation.
void TFenEditeurHTML::Affiche()
{
    if (!echanges_.Echec()) {
        AffichePage();
        return;
    }
    if (Navigateur)
        Navigateur->hide();
    MemoHTMLBrut->setPlainText(plat::VersQString(echanges_.DonneCible()));
    MemoHTMLBrut->show();
    setWindowTitle(plat::VersQString(tx::TitreTexteBrut));
}

void TFenEditeurHTML::AffichePage()
{
    setWindowTitle(plat::VersQString(tx::TitreEditeur));
    // The web view is created on the first page shown and reused afterwards, so its signal is
    // connected once.
    if (!Navigateur) {
        Navigateur = plat::NouvelleVueWeb(this);
        if (integre_)
            RendInerte(Navigateur);
        // The page's text area takes Return line after line, a held one included.
        plat::MarqueTexteALignes(Navigateur);
        layout()->addWidget(Navigateur);
        connect(Navigateur, &QWebEngineView::loadFinished, this, [this](bool ok) {
            // A failure already recorded has its view, so it is not reported twice.
            if (ok || echanges_.Echec())
                return;
            echanges_.SignaleEchecNavigation();
            Affiche();
        });
    }
    MemoHTMLBrut->hide();
    Navigateur->show();
    url_ = echanges_.DonneUrlPageEdition();
    Navigateur->load(QUrl(plat::QUtf8(url_)));
}

// ---------------------------------------------------------------------------------------------
// Embedded editors

namespace {

// Hands the window to callers that know only TEditeurHTMLIntegre. The window has two possible
// owners, this object and its Qt parent, and the QPointer becomes null when the parent deletes it
// first; the destructor then deletes null, which does nothing.
class TEditeurHTMLSite : public TEditeurHTMLIntegre {
public:
    explicit TEditeurHTMLSite(TFenEditeurHTML* fenetre) : fenetre_(fenetre) {}
    ~TEditeurHTMLSite() override { delete fenetre_.data(); }
    QWidget* DonneWidget() const override { return fenetre_; }
    void ChargeTexte(const std::string& texte) override
    {
        if (fenetre_)
            fenetre_->ChargeTexte(texte);
    }
    std::string RecupereTexte() override { return fenetre_ ? fenetre_->RecupereTexte() : std::string(); }

private:
    QPointer<TFenEditeurHTML> fenetre_;   // may go first with its owner
};

} // namespace

std::unique_ptr<TEditeurHTMLIntegre> TFabriqueEditeurHTMLSite::CreeEditeur(QWidget* proprietaire, int gauche,
                                                                           int haut, int largeur, int hauteur,
                                                                           const std::string& texte)
{
    // The constructor takes height, width, top and left, the reverse of this method's order.
    // ChargeTexte only schedules the sending here, so the editor is returned before it starts.
    auto* f = new TFenEditeurHTML(proprietaire, ParamEditeurHTMLDossier(), true, hauteur, largeur, haut, gauche);
    f->show();
    f->ChargeTexte(texte);
    return std::make_unique<TEditeurHTMLSite>(f);
}

// ---------------------------------------------------------------------------------------------
// Modal editing

bool EditeTexteHTML(TZoneTypeTexteHTML& zone, QWidget* proprietaire)
{
    TParamEditeurHTML param = ParamEditeurHTMLDossier();
    param.ListeChamps = zone.DonneListeChampsEdition();
    param.AvecListeChamps = zone.EstImpression();
    param.AvecBoutonSauver = true;
    param.AvecPalette = true;
    std::string texte;
    {
        // The result of exec is not consulted: the text is fetched however the window was closed.
        // It is fetched inside this block because the window, and echanges_ with it, are destroyed
        // at its end, before the zone takes the text.
        TFenEditeurHTML fenetre(proprietaire, std::move(param), false, TailleModale, TailleModale, 0, 0);
        fenetre.ChargeTexte(zone.Texte);
        fenetre.exec();
        texte = fenetre.RecupereTexte();
    }
    return zone.AppliqueTexteEdite(texte);
}
