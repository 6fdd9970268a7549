/*
 * Edits a dossier's languages on a working copy and converts the dossier's character set. Adding,
 * removing and moving up change Langues and the left-hand list together, so that rows and entries
 * stay aligned, and ValideOk hands the result to langues_ and saves it. The character set does not
 * wait for OK: choosing it in cboCharset starts ConvertitJeuCaracteres at once. What the combo
 * shows (ModeUtf8) and what the dossier really is (DossierUtf8) can therefore differ for a while,
 * and AligneCharset brings them back together. Repeint must follow each change of rows, since the
 * formatting depends on position.
 */
#include "shell/qt/FenParamLangues.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "base/qt/VuesListes.h"
#include "dossier/ParamGeneraux.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "shell/ConversionCharset.h"
#include "shell/LanguesDossier.h"
#include "shell/qt/FenParamTraduction.h"
#include "shell/qt/FenPrinc.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "dossier/ServicesStructure.h"
#include "qrb/StructQRB.h"
#include "shell/TextesLangues.h"

namespace tx = textes::langues;

namespace {

// Both lists share this layout: column 0 holds the code, which CodeLigne reads back to identify a
// row, and column 1 the name.
QTreeWidget* CreeListe(QWidget* parent)
{
    auto* l = new QTreeWidget(parent);
    l->setColumnCount(2);
    l->setHeaderLabels({plat::VersQString(tx::Code), plat::VersQString(tx::Intitule)});
    l->setRootIsDecorated(false);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    return l;
}

void AjouteLigne(QTreeWidget* l, const std::string& code, const std::string& nom)
{
    // Giving the list as parent appends the row at the end and makes the list its owner.
    new QTreeWidgetItem(l, QStringList{plat::VersQString(code), plat::VersQString(nom)});
}

std::string CodeLigne(const QTreeWidgetItem* ligne) { return plat::DepuisQString(ligne->text(0)); }

void Dessine(QTreeWidgetItem* ligne, bool gris, bool gras, bool rouge)
{
    for (int c = 0; c < 2; ++c) {
        // An empty brush restores the default look. It is needed because Repeint goes over
        // existing rows: one that was first and has moved down must lose its grey and its red.
        ligne->setBackground(c, gris ? QBrush(QColor(192, 192, 192)) : QBrush());
        QFont police = ligne->font(c);
        police.setBold(gras);
        ligne->setFont(c, police);
        ligne->setForeground(c, rouge ? QBrush(Qt::red) : QBrush());
    }
}

} // namespace

// With no list given, the global ParamLangues is used. That may be null too, which is why langues_
// is tested before it is copied and before it is saved.
TFenParamLangues::TFenParamLangues(QWidget* proprietaire, TParamLangues* langues, std::string repProgramme)
    : TDialogueBase(proprietaire), langues_(langues ? langues : ParamLangues), repProgramme_(std::move(repProgramme))
{
    // Raised before the signals are connected: selecting UTF-8 further down emits
    // currentIndexChanged, and cboCharsetChange would take it for a user's choice and start a
    // conversion.
    EnConstruction = true;
    plat::TChargementDialogue chargement(*this);
    if (repProgramme_.empty())
        repProgramme_ = plat::RepertoireProgramme();
    setWindowTitle(plat::VersQString(tx::Titre));

    lstListeParamsLangue = CreeListe(this);
    lstListeParamsLangue->setObjectName("lstListeParamsLangue");
    lstCodesLanguesDisponibles = CreeListe(this);
    lstCodesLanguesDisponibles->setObjectName("lstCodesLanguesDisponibles");
    cboCharset = new QComboBox(this);
    cboCharset->setObjectName("cboCharset");
    cboCharset->addItem(plat::VersQString(tx::Occidentales));
    cboCharset->addItem(plat::VersQString(tx::Mondiales));
    cboCharset->setCurrentIndex(0);
    lblInfosCodesLangues = new QLabel(plat::VersQString(tx::InfosCodesLangues), this);
    lblInfosCodesLangues->setObjectName("lblInfosCodesLangues");
    lblInfosCodesLangues->setWordWrap(true);
    btnAjouterZone = new QPushButton(QStringLiteral("<"), this);
    btnAjouterZone->setObjectName("btnAjouterZone");
    btnAjouterZone->setToolTip(plat::VersQString(tx::Ajouter));
    btnSupprimerZone = new QPushButton(QStringLiteral(">"), this);
    btnSupprimerZone->setObjectName("btnSupprimerZone");
    btnSupprimerZone->setToolTip(plat::VersQString(tx::Supprimer));
    btn_critere_recule_un = new QPushButton(QStringLiteral("^"), this);
    btn_critere_recule_un->setObjectName("btn_critere_recule_un");
    btn_critere_recule_un->setToolTip(plat::VersQString(tx::Monter));
    // Stays disabled until lstListeParamsLangueClick finds a standard code selected.
    btn_critere_recule_un->setEnabled(false);
    btnOk = new QPushButton(plat::VersQString(tx::Ok), this);
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(plat::VersQString(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnTraduction = new QPushButton(plat::VersQString(tx::Traduction), this);
    btnTraduction->setObjectName("btnTraduction");
    for (QPushButton* b : {btnAjouterZone, btnSupprimerZone, btn_critere_recule_un, btnOk, btnAnnuler, btnTraduction})
        b->setAutoDefault(false);

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(new QLabel(plat::VersQString(tx::LanguesUtilisees), this));
    gauche->addWidget(lstListeParamsLangue, 1);
    auto* milieu = new QVBoxLayout;
    milieu->addStretch();
    milieu->addWidget(btnAjouterZone);
    milieu->addWidget(btnSupprimerZone);
    milieu->addWidget(btn_critere_recule_un);
    milieu->addStretch();
    auto* droite = new QVBoxLayout;
    droite->addWidget(new QLabel(plat::VersQString(tx::LanguesDisponibles), this));
    droite->addWidget(lstCodesLanguesDisponibles, 1);
    auto* listes = new QHBoxLayout;
    listes->addLayout(gauche, 1);
    listes->addLayout(milieu);
    listes->addLayout(droite, 1);
    auto* charset = new QHBoxLayout;
    charset->addWidget(new QLabel(plat::VersQString(tx::LanguesSupportees), this));
    charset->addWidget(cboCharset, 1);
    auto* base = new QLabel(plat::VersQString(tx::LangueDeBase), this);
    base->setWordWrap(true);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(charset);
    principal->addWidget(base);
    principal->addLayout(listes, 1);
    principal->addWidget(lblInfosCodesLangues);
    principal->addWidget(btnTraduction);
    principal->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));

    connect(btnAjouterZone, &QPushButton::clicked, this, &TFenParamLangues::btnAjouterClick);
    connect(btnSupprimerZone, &QPushButton::clicked, this, &TFenParamLangues::btnSupprimerTableClick);
    connect(btn_critere_recule_un, &QPushButton::clicked, this, &TFenParamLangues::btn_critere_recule_unClick);
    connect(lstListeParamsLangue, &QTreeWidget::itemSelectionChanged, this,
            &TFenParamLangues::lstListeParamsLangueClick);
    connect(cboCharset, &QComboBox::currentIndexChanged, this, &TFenParamLangues::cboCharsetChange);
    connect(btnOk, &QPushButton::clicked, this, &TFenParamLangues::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenParamLangues::reject);
    connect(btnTraduction, &QPushButton::clicked, this, &TFenParamLangues::btnTraductionClick);

    // The window edits copies, so Annuler leaves the entries of langues_ as they were.
    if (langues_)
        Langues = shell::CopieLangues(*langues_);
    for (const auto& l : Langues)
        AjouteLigne(lstListeParamsLangue, l->Code, l->Nom);
    // A dossier already in UTF-8 is shown as such and the combo is locked, so the way back to the
    // 8-bit set is not offered.
    if (DossierUtf8()) {
        cboCharset->setCurrentIndex(1);
        cboCharset->setEnabled(false);
    }
    // Comes after the combo has its final value, because the available languages depend on
    // ModeUtf8().
    RemplitLanguesDisponibles();
    EnConstruction = false;
}

TFenParamLangues::~TFenParamLangues() = default;

// Index 1 is the second entry added in the constructor. This is the choice on screen, not the
// state of the dossier.
bool TFenParamLangues::ModeUtf8() const { return cboCharset->currentIndex() == 1; }

// The dossier's actual character set; with no general settings loaded it counts as not UTF-8.
bool TFenParamLangues::DossierUtf8() const { return ParamGeneraux && ParamGeneraux->EstUTF8(); }

void TFenParamLangues::AligneCharset()
{
    // With signals on, setCurrentIndex would call cboCharsetChange and start the conversion that
    // this method is there to avoid.
    const QSignalBlocker bloque(cboCharset);
    cboCharset->setCurrentIndex(DossierUtf8() ? 1 : 0);
    cboCharset->setEnabled(!DossierUtf8());
    // Since the signal was blocked, nothing else refreshes the list for the restored character
    // set.
    RemplitLanguesDisponibles();
}

void TFenParamLangues::RemplitLanguesDisponibles()
{
    lstCodesLanguesDisponibles->clear();
    // Uses the working copy, not the saved list, so additions and removals not yet confirmed
    // count.
    for (const shell::TLangueDisponible& d : shell::LanguesDisponibles(Langues, ModeUtf8(), repProgramme_))
        AjouteLigne(lstCodesLanguesDisponibles, d.code, d.nom);
    lblInfosCodesLangues->setVisible(ModeUtf8());
    Repeint();
}

void TFenParamLangues::Repeint()
{
    const bool utf8 = ModeUtf8();
    for (int i = 0; i < lstListeParamsLangue->topLevelItemCount(); ++i) {
        QTreeWidgetItem* ligne = lstListeParamsLangue->topLevelItem(i);
        // Row 0 is the base language and is grey, bold and red in either character set. Other rows
        // stand out only in UTF-8 mode, where standard codes turn grey and bold. With a standard
        // code in row 2, for example, that row is plain in 8-bit mode and grey, bold and black in
        // UTF-8 mode.
        const bool standard = utf8 && TParamLangues::EstLangueStandard(CodeLigne(ligne));
        Dessine(ligne, i == 0 || standard, i == 0 || standard, i == 0);
    }
    for (int i = 0; i < lstCodesLanguesDisponibles->topLevelItemCount(); ++i) {
        QTreeWidgetItem* ligne = lstCodesLanguesDisponibles->topLevelItem(i);
        const bool standard = utf8 && TParamLangues::EstLangueStandard(CodeLigne(ligne));
        Dessine(ligne, standard, standard, false);
    }
}

void TFenParamLangues::btnAjouterClick()
{
    const std::vector<int> choisies = vues_listes::LignesSelectionnees(lstCodesLanguesDisponibles);
    if (choisies.empty())
        return;
    QTreeWidgetItem* ligne = lstCodesLanguesDisponibles->topLevelItem(choisies.front());
    const std::string code = CodeLigne(ligne);
    const std::string nom = plat::DepuisQString(ligne->text(1));
    // A code outside the standard ones needs the extended character set. If the user refuses the
    // switch, the method leaves before touching either list.
    if (!TParamLangues::EstLangueStandard(code) && cboCharset->currentIndex() == 0) {
        if (!plat::Messages().Question(tx::TitreJeuEtendu, tx::JeuEtenduRequis))
            return;
        // Only the combo moves here: with its signal blocked no conversion starts, and the dossier
        // keeps its character set. ValideOk checks the real state later through DossierUtf8().
        const QSignalBlocker bloque(cboCharset);
        cboCharset->setCurrentIndex(1);
    }
    // The entry and its row are both appended at the end, which keeps row i matched with entry i.
    Langues.push_back(std::make_unique<TParamUneLangue>(code, nom));
    AjouteLigne(lstListeParamsLangue, code, nom);
    // The available languages have no container behind them to keep in step, hence the null list.
    SupprimeLignesSelectionnees(nullptr, lstCodesLanguesDisponibles);
    lblInfosCodesLangues->setVisible(ModeUtf8());
    FixeModifie(true);
    Repeint();
}

void TFenParamLangues::btnSupprimerTableClick()
{
    const std::vector<int> choisies = vues_listes::LignesSelectionnees(lstListeParamsLangue);
    if (choisies.empty())
        return;
    QTreeWidgetItem* ligne = lstListeParamsLangue->topLevelItem(choisies.front());
    const std::string code = CodeLigne(ligne);
    if (plat::Messages().Question(tx::TitreSuppression, plat::Complete(tx::ConfirmerSuppression, {code}))) {
        // Done before the removal, since the texts are read from the row that is about to go.
        AjouteLigne(lstCodesLanguesDisponibles, code, plat::DepuisQString(ligne->text(1)));
        // Passing Langues along removes the entries together with their rows.
        SupprimeLignesSelectionnees(&Langues, lstListeParamsLangue);
    }
    FixeModifie(true);
    Repeint();
}

void TFenParamLangues::lstListeParamsLangueClick()
{
    const std::vector<int> choisies = vues_listes::LignesSelectionnees(lstListeParamsLangue);
    if (choisies.empty())
        return;
    // Moving up is offered according to the first selected row, and only when its code is
    // standard.
    btn_critere_recule_un->setEnabled(
        TParamLangues::EstLangueStandard(CodeLigne(lstListeParamsLangue->topLevelItem(choisies.front()))));
}

void TFenParamLangues::btn_critere_recule_unClick()
{
    // The row and its entry move together. Repeint follows because a language that reaches row 0
    // becomes the base language and takes over its formatting.
    MonteLigne(lstListeParamsLangue, &Langues);
    FixeModifie(true);
    Repeint();
}

void TFenParamLangues::cboCharsetChange()
{
    // Changes made by the program while the window is built or loaded are not choices of the user.
    if (EnConstruction || EnChargement())
        return;
    if (ConvertitJeuCaracteres()) {
        RemplitLanguesDisponibles();
        lstListeParamsLangue->viewport()->update();
    } else {
        // Refused, failed or pointless conversions all end here. If the user picks UTF-8 on an
        // 8-bit dossier and then declines, the combo goes back from index 1 to index 0.
        AligneCharset();
    }
}

bool TFenParamLangues::ConvertitJeuCaracteres()
{
    const std::string cible = ModeUtf8() ? "UTF-8" : "ISO-8859-15";
    // Nothing to convert when the dossier already has the target set; returning false makes the
    // caller realign the combo.
    if (!ParamGeneraux || cible == ParamGeneraux->CharSet)
        return false;
    // The open QRB is offered for saving, then closed: every file is about to pass through the
    // design surface, and the open one is reopened from its converted file at the end.
    auto* principale = qobject_cast<TFenPrinc*>(parentWidget());
    TGestionnaireFenetrePerso* g = GestionnaireFenetrePerso;
    // Cancelling at the save prompt gives up the conversion before any file has been converted.
    if (principale && !principale->ConfirmeEnregistrement())
        return false;
    // Kept as a copy, because the surface loads and closes other files through the same g before
    // this path is needed again.
    const std::string ouvert = g ? g->CheminQRB : std::string();

    // Lets the conversion show each document on the design surface without knowing the window
    // classes. With no g, presenting and releasing do nothing and the conversion still runs.
    class TSurface : public shell::TSurfaceConversion {
    public:
        explicit TSurface(TGestionnaireFenetrePerso* g) : g_(g) {}
        // Keeps the windows repainting and responding during a long conversion.
        void TraiteMessages() override { QCoreApplication::processEvents(); }
        void Presente(TStructureQRB& document, const std::string& chemin) override
        {
            if (g_)
                g_->ChargeQRB(chemin, &document, false);
        }
        void Libere() override
        {
            if (g_)
                g_->FermeQRB();
        }

    private:
        TGestionnaireFenetrePerso* g_;
    } surface(g);

    using R = shell::TResultatConversion;
    const R resultat = shell::ConvertitJeuCaracteres(cible, surface).resultat;
    // These three outcomes leave without reloading the open QRB; the others go through the reload
    // below, failures included.
    if (resultat == R::Inchangee || resultat == R::Refusee || resultat == R::ServeurAbsent)
        return false;
    // The surface went through other files: the open QRB comes back from its file, converted
    // or, after a failure, as it was.
    if (g && !ouvert.empty()) {
        ServicesStructure().AfficheAttente(std::string(textes::conversion::Recharge), -1);
        // Put back before the reload because RechargeQRB is given no path.
        g->CheminQRB = ouvert;
        if (principale)
            principale->RechargeQRB(false);
        else
            g->ChargeQRB(ouvert, nullptr, false);
        ServicesStructure().MasqueAttente();
    }
    // Tested only after the reload, so that a failed conversion also gives the user the open QRB
    // back.
    if (resultat != R::Faite)
        return false;
    // Locks the choice, as the constructor does for a dossier found in UTF-8.
    cboCharset->setEnabled(false);
    raise();
    plat::Messages().Information(textes::conversion::Titre, textes::conversion::Fin);
    return true;
}

void TFenParamLangues::btnTraductionClick()
{
    // The translation window fills its combos from Langues, so it also offers languages added here
    // and not yet saved.
    TFenParamTraduction fenetre(this);
    fenetre.exec();
}

bool TFenParamLangues::ValideOk()
{
    // Only Prete goes on to the saving below. An empty list or a missing UTF-8 conversion keeps
    // the window open, while an unchanged list closes it without writing.
    switch (shell::PrepareSauveLangues(Langues, Modifie(), DossierUtf8())) {
    case shell::TResultatSauveLangues::AucuneLangue:
        plat::Messages().Information(tx::Titre, tx::AucuneLangue);
        return false;
    case shell::TResultatSauveLangues::NonModifiee:
        return true;
    case shell::TResultatSauveLangues::Utf8Requis:
        plat::Messages().Information(tx::Titre, tx::Utf8Requis);
        // Also lets the user choose UTF-8 again: if btnAjouterClick had left the combo on index 1,
        // picking that entry once more would emit no change and start no conversion.
        AligneCharset();
        return false;
    case shell::TResultatSauveLangues::Prete:
        break;
    }
    plat::Messages().Information(tx::Titre, tx::EnregistrementLangues);
    if (langues_) {
        // Ownership of the entries passes to langues_ first, because Sauve takes no list and
        // writes what langues_ holds.
        langues_->RemplaceLangues(std::move(Langues));
        langues_->Sauve();
    }
    Langues.clear();
    return true;
}
