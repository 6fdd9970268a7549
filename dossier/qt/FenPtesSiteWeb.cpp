/*
 * Edits one site of the list: its database access, its URL and the way it is published, by FTP or
 * to a directory. Data goes from site_ through LitSaisieSite into a TSaisieSiteWeb that Affiche
 * displays; on OK, DonneSaisie reads the controls back into such a structure, VerifieSaisieSite
 * checks it and AppliqueSaisieSite writes it to site_ and liste_. Between the two,
 * AppliqueDisposition shows the panels that suit a local or remote site and the transfer type, and
 * AppliqueProtocole adjusts the FTP panel to the protocol. Both read the controls' current state,
 * so they have to run after the controls have been set.
 */
#include "dossier/qt/FenPtesSiteWeb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "dossier/EditionSites.h"
#include "dossier/TextesSites.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

namespace {

namespace tx = textes::sites;

using plat::Q;

std::string Texte(const QLineEdit* e)
{
    return plat::DepuisQString(e->text());
}

// `indication` is a hint drawn while the field is empty. It is not part of the text, so
// DonneSaisie never returns it as a value.
QLineEdit* Edit(QWidget* parent, std::string_view indication = {})
{
    auto* e = new QLineEdit(parent);
    if (!indication.empty())
        e->setPlaceholderText(Q(indication));
    return e;
}

// The font is copied, changed and set again because font() gives read-only access; starting from
// the label's own font keeps its family and size.
QLabel* Titre(QWidget* parent, std::string_view texte)
{
    auto* l = new QLabel(Q(texte), parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Typed characters of the database name take their identifier form.
class FiltreNomBDD : public QObject {
public:
    // The line edit is also the parent, so the filter is destroyed with it and needs no other
    // owner.
    explicit FiltreNomBDD(QLineEdit* edit) : QObject(edit), edit_(edit) {}

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        // Returning false lets the event continue to the line edit. Only key presses on the
        // watched field are of interest here.
        if (objet != edit_ || e->type() != QEvent::KeyPress)
            return false;
        const QString texte = static_cast<QKeyEvent*>(e)->text();
        // Keys that produce no text, such as the arrows, and codes below 20, such as Backspace (8)
        // or Enter (13), keep their normal effect in the field.
        if (texte.isEmpty() || texte.front().unicode() < 20)
            return false;
        // NormaliseCaractereNomBDD works on single narrow characters, so the text is converted
        // first, normalised one char at a time, then converted back.
        std::string ansi = plat::DepuisQString(texte);
        for (char& c : ansi)
            c = NormaliseCaractereNomBDD(c);
        // insert() replaces the selection and writes at the cursor, as ordinary typing does.
        // Returning true afterwards stops the original key; otherwise the raw character would be
        // added after the normalised one.
        edit_->insert(plat::VersQString(ansi));
        return true;
    }

private:
    QLineEdit* edit_;
};

void FixeTexte(QLineEdit* e, const std::string& s)
{
    e->setText(plat::VersQString(s));
}

} // namespace

// The order of the steps matters: the controls are built, then connected, then filled from site_,
// and only then are the panels arranged from what was filled in.
TFenPtesSiteWeb::TFenPtesSiteWeb(QWidget* proprietaire, TListeSites& liste, TParamSiteWeb& site)
    : TDialogueBase(proprietaire), liste_(liste), site_(site)
{
    setWindowTitle(Q(tx::TitreSite));
    // Choosing a file goes through this callable rather than a direct call in the button's
    // handler. A cancelled choice comes back as an empty text, which btnClePubliqueSftpClick reads
    // as "keep the present path".
    ChoisitFichier = [](QWidget* parent) {
        plat::DemandeFichier demande;
        demande.fenetre = parent;
        demande.dialogueSysteme = true;
        return plat::ChoisitFichier(demande).value_or(std::string());
    };
    btnOk = new QPushButton(Q(tx::Ok), this);
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(Q(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOk->setDefault(true);

    auto* principal = new QVBoxLayout(this);
    // These calls create the controls; the connections and Affiche below use the pointers without
    // testing them.
    principal->addWidget(ConstruitBDD());
    principal->addWidget(ConstruitHTTP());
    principal->addWidget(ConstruitPublication());
    principal->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    // Ties the dialog's size to what its layout asks for. When AppliqueDisposition hides or shows
    // a panel the window shrinks or grows to fit, and the user cannot resize it by hand.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOk, &QPushButton::clicked, this, &TFenPtesSiteWeb::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenPtesSiteWeb::reject);
    // `clicked` answers the user and not setChecked, so filling the dialog does not trigger the
    // handlers of this box or of the two transfer buttons.
    ConnecteModification(cacConnexionLocaleParametrage, &QCheckBox::clicked,
                         [this] { cacConnexionLocaleParametrageClick(); });
    ConnecteModification(rbTransfertFTP, &QRadioButton::clicked, [this] { grpTypeConnexionClick(); });
    ConnecteModification(rbTransfertRepertoire, &QRadioButton::clicked, [this] { grpTypeConnexionClick(); });
    ConnecteModification(cboProtocoleFTP, &QComboBox::currentIndexChanged, [this] { cboProtocoleFTPChange(); });
    // Connected directly, as the two "en clair" boxes only change how a password is drawn;
    // DonneSaisie does not read them.
    connect(cacMotPasseBDDEnClair, &QCheckBox::toggled, this, &TFenPtesSiteWeb::cacMotPasseBDDEnClairClick);
    connect(cacMotPasseFTPEnClair, &QCheckBox::toggled, this, &TFenPtesSiteWeb::cacMotPasseFTPEnClairClick);
    connect(btnClePubliqueSftp, &QPushButton::clicked, this, &TFenPtesSiteWeb::btnClePubliqueSftpClick);
    edtNomBDD->installEventFilter(new FiltreNomBDD(edtNomBDD));

    {
        // The block limits the loading state to the display of the site; it has ended when the two
        // calls below arrange the panels.
        plat::TChargementDialogue chargement(*this);
        Affiche(LitSaisieSite(site_));
    }
    // Needed because the click handlers have not run during the load. AppliqueProtocole also puts
    // the default port into an empty FTP port field, so the dialog can open with a port the site
    // did not have.
    AppliqueDisposition();
    AppliqueProtocole();
}

TFenPtesSiteWeb::~TFenPtesSiteWeb() = default;

// Builds the database part in a four-column grid: label and field on the left, and on the right
// either the port or the two boxes that go with the password.
QWidget* TFenPtesSiteWeb::ConstruitBDD()
{
    auto* w = new QWidget(this);
    edtNomCle = Edit(w);
    edtNomCle->setObjectName("edtNomCle");
    cacConnexionLocaleParametrage = new QCheckBox(Q(tx::ConnexionLocale), w);
    cacConnexionLocaleParametrage->setObjectName("cacConnexionLocaleParametrage");
    edtHostBDD = Edit(w, tx::IndicationHoteBDD);
    edtHostBDD->setObjectName("edtHostBDD");
    edtPortBDD = Edit(w, tx::IndicationPortBDD);
    edtPortBDD->setObjectName("edtPortBDD");
    edtNomBDD = Edit(w);
    edtNomBDD->setObjectName("edtNomBDD");
    edtLogin = Edit(w, tx::IndicationLogin);
    edtLogin->setObjectName("edtLogin");
    edtMotPasse = Edit(w);
    edtMotPasse->setObjectName("edtMotPasse");
    // Masked from the start, in agreement with the "en clair" box, which is created unticked.
    edtMotPasse->setEchoMode(QLineEdit::Password);
    cacMotPasseBDDChiffre = new QCheckBox(Q(tx::MotPasseChiffre), w);
    cacMotPasseBDDChiffre->setObjectName("cacMotPasseBDDChiffre");
    cacMotPasseBDDEnClair = new QCheckBox(Q(tx::EnClair), w);
    cacMotPasseBDDEnClair->setObjectName("cacMotPasseBDDEnClair");

    auto* g = new QGridLayout(w);
    // The outer layout already has margins; leaving the inner ones at zero lines this part up with
    // the others.
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(Q(tx::NomCle), w), 0, 0);
    g->addWidget(edtNomCle, 0, 1);
    g->addWidget(cacConnexionLocaleParametrage, 0, 2, 1, 2);
    g->addWidget(Titre(w, tx::TitreBDD), 1, 0, 1, 4);
    g->addWidget(new QLabel(Q(tx::Hote), w), 2, 0);
    g->addWidget(edtHostBDD, 2, 1);
    g->addWidget(new QLabel(Q(tx::Port), w), 2, 2);
    g->addWidget(edtPortBDD, 2, 3);
    g->addWidget(new QLabel(Q(tx::NomBDD), w), 3, 0);
    g->addWidget(edtNomBDD, 3, 1);
    g->addWidget(new QLabel(Q(tx::Utilisateur), w), 4, 0);
    g->addWidget(edtLogin, 4, 1);
    g->addWidget(new QLabel(Q(tx::MotPasse), w), 5, 0);
    g->addWidget(edtMotPasse, 5, 1);
    g->addWidget(cacMotPasseBDDChiffre, 5, 2);
    g->addWidget(cacMotPasseBDDEnClair, 5, 3);
    return w;
}

// The title is kept in a field because AppliqueDisposition changes its text between local and
// remote sites. The note under the URL is fixed text and needs only a local variable.
QWidget* TFenPtesSiteWeb::ConstruitHTTP()
{
    auto* w = new QWidget(this);
    lblTitreHTTP = Titre(w, tx::TitreHTTPDistants);
    lblTitreHTTP->setObjectName("lblTitreHTTP");
    edtUrl = Edit(w, tx::IndicationUrl);
    edtUrl->setObjectName("edtUrl");
    edtUrl->setMinimumWidth(300);
    cacForcerHTTPS = new QCheckBox(Q(tx::ForcerHTTPS), w);
    cacForcerHTTPS->setObjectName("cacForcerHTTPS");
    auto* note = new QLabel(Q(tx::NoteUrl), w);
    note->setWordWrap(true);

    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(lblTitreHTTP, 0, 0, 1, 3);
    g->addWidget(new QLabel(Q(tx::Url), w), 1, 0);
    g->addWidget(edtUrl, 1, 1);
    g->addWidget(cacForcerHTTPS, 1, 2);
    g->addWidget(note, 2, 1, 1, 2);
    return w;
}

// PanneauPublication has to be assigned first: ConstruitFTP and ConstruitRepertoire take it as
// parent. Having everything about publishing in one widget lets a local site hide it with a single
// call.
QWidget* TFenPtesSiteWeb::ConstruitPublication()
{
    PanneauPublication = new QWidget(this);
    PanneauPublication->setObjectName("PanneauPublication");
    grpTypeConnexion = new QGroupBox(Q(tx::TypeTransfert), PanneauPublication);
    grpTypeConnexion->setObjectName("grpTypeConnexion");
    rbTransfertFTP = new QRadioButton(Q(tx::TransfertFTP), grpTypeConnexion);
    rbTransfertFTP->setObjectName("rbTransfertFTP");
    rbTransfertRepertoire = new QRadioButton(Q(tx::TransfertRepertoire), grpTypeConnexion);
    rbTransfertRepertoire->setObjectName("rbTransfertRepertoire");
    auto* colonnes = new QHBoxLayout(grpTypeConnexion);
    colonnes->addWidget(rbTransfertFTP);
    colonnes->addWidget(rbTransfertRepertoire);
    // Ensures that one transfer type is chosen before any site is loaded. The buttons exclude each
    // other because they share the group box as parent.
    rbTransfertFTP->setChecked(true);

    auto* v = new QVBoxLayout(PanneauPublication);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(Titre(PanneauPublication, tx::TitrePublication));
    v->addWidget(grpTypeConnexion);
    // The FTP and directory panels sit one under the other, but AppliqueDisposition shows one at a
    // time, so they appear to take the same place.
    v->addWidget(ConstruitFTP());
    v->addWidget(ConstruitRepertoire());
    return PanneauPublication;
}

QWidget* TFenPtesSiteWeb::ConstruitFTP()
{
    PanneauFTP = new QWidget(PanneauPublication);
    PanneauFTP->setObjectName("PanneauFTP");
    QWidget* w = PanneauFTP;
    edtHostFTP = Edit(w);
    edtHostFTP->setObjectName("edtHostFTP");
    edtPortFTP = Edit(w);
    edtPortFTP->setObjectName("edtPortFTP");
    // The pattern accepts digits only, and also an empty field. The empty case matters: it is the
    // one in which AppliqueProtocole supplies the default port.
    edtPortFTP->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtPortFTP));
    edtIdentifiantFTP = Edit(w);
    edtIdentifiantFTP->setObjectName("edtIdentifiantFTP");
    edtMotPasseFTP = Edit(w);
    edtMotPasseFTP->setObjectName("edtMotPasseFTP");
    edtMotPasseFTP->setEchoMode(QLineEdit::Password);
    cacMotPasseFTPChiffre = new QCheckBox(Q(tx::MotPasseChiffre), w);
    cacMotPasseFTPChiffre->setObjectName("cacMotPasseFTPChiffre");
    cacMotPasseFTPEnClair = new QCheckBox(Q(tx::EnClair), w);
    cacMotPasseFTPEnClair->setObjectName("cacMotPasseFTPEnClair");
    edtRepertoireRootFTP = Edit(w, tx::IndicationRepertoire);
    edtRepertoireRootFTP->setObjectName("edtRepertoireRootFTP");
    cboProtocoleFTP = new QComboBox(w);
    cboProtocoleFTP->setObjectName("cboProtocoleFTP");
    cboProtocoleFTP->setEditable(false);
    // The list comes from ProtocolesFTP, and the item text is the value itself: Affiche searches
    // for it, DonneSaisie returns it and AppliqueProtocole compares it with "SFTP".
    for (std::string_view p : ProtocolesFTP)
        cboProtocoleFTP->addItem(Q(p));
    cacModePassif = new QCheckBox(Q(tx::ModePassif), w);
    cacModePassif->setObjectName("cacModePassif");
    // The label is kept in a field, unlike its neighbours, because it must disappear along with
    // the key's field and button when the protocol is not SFTP.
    lblClePubliqueSftp = new QLabel(Q(tx::ClePublique), w);
    lblClePubliqueSftp->setObjectName("lblClePubliqueSftp");
    edtClePubliqueSftp = Edit(w);
    edtClePubliqueSftp->setObjectName("edtClePubliqueSftp");
    btnClePubliqueSftp = new QPushButton(QStringLiteral("..."), w);
    btnClePubliqueSftp->setObjectName("btnClePubliqueSftp");
    btnClePubliqueSftp->setToolTip(Q(tx::Fichier));

    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(Q(tx::Protocole), w), 0, 0);
    g->addWidget(cboProtocoleFTP, 0, 1);
    g->addWidget(cacModePassif, 0, 2, 1, 2);
    g->addWidget(new QLabel(Q(tx::Hote), w), 1, 0);
    g->addWidget(edtHostFTP, 1, 1);
    g->addWidget(new QLabel(Q(tx::Port), w), 1, 2);
    g->addWidget(edtPortFTP, 1, 3);
    g->addWidget(new QLabel(Q(tx::Identifiant), w), 2, 0);
    g->addWidget(edtIdentifiantFTP, 2, 1);
    g->addWidget(new QLabel(Q(tx::MotPasse), w), 3, 0);
    g->addWidget(edtMotPasseFTP, 3, 1);
    g->addWidget(cacMotPasseFTPChiffre, 3, 2);
    g->addWidget(cacMotPasseFTPEnClair, 3, 3);
    g->addWidget(new QLabel(Q(tx::RepertoireRootFTP), w), 4, 0);
    g->addWidget(edtRepertoireRootFTP, 4, 1, 1, 3);
    g->addWidget(lblClePubliqueSftp, 5, 0);
    g->addWidget(edtClePubliqueSftp, 5, 1, 1, 2);
    g->addWidget(btnClePubliqueSftp, 5, 3);
    return w;
}

// Builds the panel for publishing to a directory: the path, with a warning below it that wraps
// across both columns.
QWidget* TFenPtesSiteWeb::ConstruitRepertoire()
{
    PanneauRepertoire = new QWidget(PanneauPublication);
    PanneauRepertoire->setObjectName("PanneauRepertoire");
    QWidget* w = PanneauRepertoire;
    edtRepertoireDistant = Edit(w, tx::IndicationRepertoire);
    edtRepertoireDistant->setObjectName("edtRepertoireDistant");
    lblAvertissementRepSite = new QLabel(Q(tx::AvertissementRepSite), w);
    lblAvertissementRepSite->setObjectName("lblAvertissementRepSite");
    lblAvertissementRepSite->setWordWrap(true);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(Q(tx::RepertoireDistant), w), 0, 0);
    g->addWidget(edtRepertoireDistant, 0, 1);
    g->addWidget(lblAvertissementRepSite, 1, 0, 1, 2);
    return w;
}

// Only fills the controls; hiding, defaults and clearing are left to the two Applique methods that
// the constructor calls next. A member added to TSaisieSiteWeb for this dialog needs a line here
// and one in DonneSaisie, or its value is lost on OK.
void TFenPtesSiteWeb::Affiche(const TSaisieSiteWeb& s)
{
    FixeTexte(edtNomCle, s.NomCle);
    // Setting the box from code does not run cacConnexionLocaleParametrageClick, which would force
    // the transfer type back to FTP.
    cacConnexionLocaleParametrage->setChecked(s.Locale);
    FixeTexte(edtHostBDD, s.HostBDD);
    FixeTexte(edtPortBDD, s.PortBDD);
    FixeTexte(edtNomBDD, s.DBName);
    FixeTexte(edtLogin, s.LoginBDD);
    FixeTexte(edtMotPasse, s.MotPasseBDD);
    cacMotPasseBDDChiffre->setChecked(s.MotPasseBDDChiffre);
    FixeTexte(edtHostFTP, s.HostFTP);
    FixeTexte(edtPortFTP, s.PortFTP);
    FixeTexte(edtIdentifiantFTP, s.IdentifiantFTP);
    FixeTexte(edtMotPasseFTP, s.MotPasseFTP);
    cacMotPasseFTPChiffre->setChecked(s.MotPasseFTPChiffre);
    FixeTexte(edtRepertoireRootFTP, s.RootFTP);
    // findText gives -1 for a protocol that is not in the list, so an unknown one and an empty one
    // both leave nothing selected.
    cboProtocoleFTP->setCurrentIndex(s.Protocole.empty() ? -1 : cboProtocoleFTP->findText(Q(s.Protocole)));
    cacModePassif->setChecked(s.ModePassif);
    FixeTexte(edtClePubliqueSftp, s.ClePubliqueSftp);
    // Shown whatever the transfer type, but AppliqueDisposition empties the field right after the
    // load when the type is FTP.
    FixeTexte(edtRepertoireDistant, s.RepertoireDistant);
    (s.TransfertRepertoire ? rbTransfertRepertoire : rbTransfertFTP)->setChecked(true);
    FixeTexte(edtUrl, s.Url);
    cacForcerHTTPS->setChecked(s.ForcerHTTPS);
}

// Reverse of Affiche. It reads the hidden controls as well as the visible ones, so a value that
// must not survive a change of mode has to be reset when its control is hidden, as
// AppliqueDisposition does for HTTPS and the directory.
TSaisieSiteWeb TFenPtesSiteWeb::DonneSaisie() const
{
    TSaisieSiteWeb s;
    s.NomCle = Texte(edtNomCle);
    s.Locale = cacConnexionLocaleParametrage->isChecked();
    s.HostBDD = Texte(edtHostBDD);
    s.PortBDD = Texte(edtPortBDD);
    s.DBName = Texte(edtNomBDD);
    s.LoginBDD = Texte(edtLogin);
    s.MotPasseBDD = Texte(edtMotPasse);
    s.MotPasseBDDChiffre = cacMotPasseBDDChiffre->isChecked();
    s.Url = Texte(edtUrl);
    s.ForcerHTTPS = cacForcerHTTPS->isChecked();
    s.TransfertRepertoire = rbTransfertRepertoire->isChecked();
    s.HostFTP = Texte(edtHostFTP);
    s.PortFTP = Texte(edtPortFTP);
    s.IdentifiantFTP = Texte(edtIdentifiantFTP);
    s.MotPasseFTP = Texte(edtMotPasseFTP);
    s.MotPasseFTPChiffre = cacMotPasseFTPChiffre->isChecked();
    s.RootFTP = Texte(edtRepertoireRootFTP);
    // The index test mirrors Affiche: no selection is returned as an empty protocol.
    s.Protocole = cboProtocoleFTP->currentIndex() < 0 ? std::string() : plat::DepuisQString(cboProtocoleFTP->currentText());
    s.ModePassif = cacModePassif->isChecked();
    s.ClePubliqueSftp = Texte(edtClePubliqueSftp);
    s.RepertoireDistant = Texte(edtRepertoireDistant);
    return s;
}

// Arranges the dialog from the local box and the transfer type. It can be called repeatedly, but
// is not purely visual: it unticks HTTPS for a local site and empties the directory under FTP, and
// switching back restores neither.
void TFenPtesSiteWeb::AppliqueDisposition()
{
    const bool locale = cacConnexionLocaleParametrage->isChecked();
    PanneauPublication->setVisible(!locale);
    // Hiding the box is not enough, since DonneSaisie would still read it as ticked; a local site
    // must give false.
    if (locale)
        cacForcerHTTPS->setChecked(false);
    cacForcerHTTPS->setVisible(!locale);
    lblTitreHTTP->setText(Q(locale ? tx::TitreHTTPLocaux : tx::TitreHTTPDistants));

    // Set even when the whole publication panel is hidden, so the right one of the two panels is
    // ready if the site becomes remote again.
    const bool repertoire = rbTransfertRepertoire->isChecked();
    PanneauRepertoire->setVisible(repertoire);
    PanneauFTP->setVisible(!repertoire);
    // Keeps a directory typed earlier from being returned together with an FTP transfer.
    if (!repertoire)
        edtRepertoireDistant->clear();
}

// Fits the FTP panel to the chosen protocol. With no selection the protocol is an empty text,
// which counts as not SFTP: passive mode is shown and the key fields are hidden.
void TFenPtesSiteWeb::AppliqueProtocole()
{
    // With a directory transfer the FTP panel is hidden, and its port must not be filled in
    // unasked.
    if (rbTransfertRepertoire->isChecked())
        return;
    const std::string protocole =
        cboProtocoleFTP->currentIndex() < 0 ? std::string() : plat::DepuisQString(cboProtocoleFTP->currentText());
    const bool sftp = protocole == "SFTP";
    // Only an empty port receives the protocol's default. A port of 2222 typed by the user stays
    // when the protocol changes.
    if (edtPortFTP->text().isEmpty())
        FixeTexte(edtPortFTP, PortParDefautFTP(protocole));
    // Passive mode and the public key exclude each other on screen: the first is offered for
    // protocols other than SFTP, the second for SFTP alone.
    cacModePassif->setVisible(!sftp);
    lblClePubliqueSftp->setVisible(sftp);
    edtClePubliqueSftp->setVisible(sftp);
    btnClePubliqueSftp->setVisible(sftp);
}

// Ticking or unticking the local box brings the transfer type back to FTP. That must come first,
// because AppliqueDisposition reads the type to choose the panel and to empty the directory field.
void TFenPtesSiteWeb::cacConnexionLocaleParametrageClick()
{
    rbTransfertFTP->setChecked(true);
    AppliqueDisposition();
}

void TFenPtesSiteWeb::grpTypeConnexionClick()
{
    AppliqueDisposition();
}

void TFenPtesSiteWeb::cboProtocoleFTPChange()
{
    AppliqueProtocole();
}

// Only the drawing changes: the text of the field, and so what DonneSaisie reads, is the same in
// both modes.
void TFenPtesSiteWeb::cacMotPasseBDDEnClairClick()
{
    edtMotPasse->setEchoMode(cacMotPasseBDDEnClair->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

void TFenPtesSiteWeb::cacMotPasseFTPEnClairClick()
{
    edtMotPasseFTP->setEchoMode(cacMotPasseFTPEnClair->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

void TFenPtesSiteWeb::btnClePubliqueSftpClick()
{
    // Without a callable to choose a file, the button does nothing.
    if (!ChoisitFichier)
        return;
    const std::string chemin = ChoisitFichier(this);
    // An empty path means the choice was cancelled, and the path already entered is kept.
    if (!chemin.empty())
        FixeTexte(edtClePubliqueSftp, chemin);
}

// Accepts OK only for a valid entry. The check and the update work on the same `saisie`, so what
// is written is exactly what was checked.
bool TFenPtesSiteWeb::ValideOk()
{
    const TSaisieSiteWeb saisie = DonneSaisie();
    const std::string message = VerifieSaisieSite(saisie, liste_, &site_);
    // An empty message means the entry is accepted. Otherwise it is shown and nothing is applied,
    // so the user can correct the fields, which keep their content.
    if (!message.empty()) {
        plat::Messages().Information(tx::TitreSite, message);
        return false;
    }
    // Reached only after a successful check; this is the one place in the dialog that applies the
    // entry to site_ and liste_.
    AppliqueSaisieSite(saisie, site_, liste_);
    return true;
}
