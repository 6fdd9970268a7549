/*
 * Shows and edits one slide show: its source folder, its timing and, for selected pictures, a
 * strip of thumbnails. The list slide_.Items and the strip are parallel, so index i means the same
 * picture in both, and whatever adds, removes or moves an entry has to do so on both sides. The
 * constructor fills the controls from the slide before it connects the signals, because the
 * handler for a change of source erases the relative folder. Folder and picture commands end in
 * DisposeVignettes, which fits the window to the strip; ValideOk copies the remaining fields into
 * the slide.
 */
#include "models/qt/FAssistantSlide.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dossier/DossierOuvert.h"
#include "models/StrSlide.h"
#include "models/Textes.h"
#include "models/qt/FPtesSlide.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/FenetreEcran.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "platform/qt/Validateurs.h"
#include "zones/ContenusZones.h"
#include "zones/NomsCouleursZone.h"
#include "zones/SurfaceConception.h"

namespace tmo = textes::modeles;

namespace {

// The position in this table is also the index in cboRepertoireBase, while the slide stores the
// text itself. Entry 0 has to stay the system folder, because AppliqueTypeSource selects it by
// number for selected pictures, and the constructor's search loop counts exactly three entries.
const std::string_view RepertoiresBase[] = {"<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>",
                                            "<REP_DOSSIER_WORK_USERS>"};

using plat::Q;

// The upper bound of 1000000000 still fits a 32-bit int, whose maximum is 2147483647.
QLineEdit* ChampDelai(int valeur)
{
    auto* e = new QLineEdit(QString::number(valeur));
    e->setValidator(plat::ValidateurEntier(e, 0, 1000000000));
    return e;
}

// The layout has no parent here; the form that receives it as a row takes ownership of it and of
// the widgets inside.
QHBoxLayout* AvecUnite(QWidget* champ)
{
    auto* l = new QHBoxLayout;
    l->addWidget(champ);
    l->addWidget(new QLabel(Q(tmo::Millisecondes)));
    return l;
}

// The dossier's work\system folder, ending with "\".
std::string RepertoireSysteme()
{
    return JoinChemin(DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string(), "work\\system\\");
}

} // namespace

// Both references are kept, not copied, so the edition and the slide must outlive the dialog. The
// order is: create the controls, lay them out, load the slide's values, and connect the signals
// last.
TFenAssistantSlide::TFenAssistantSlide(QWidget* proprietaire, TEditionContenu& edition, TStrSlide& slide)
    : plat::TDialogueBase(proprietaire), edition_(edition), slide_(slide)
{
    plat::TChargementDialogue chargement(*this);
    setWindowTitle(Q(tmo::TitreSlide));
    auto* f = new QFormLayout;
    // Created before the other rows are added, so the zone's own rows come first in the form.
    Champs = std::make_unique<assistants::ChampsZone>(f, edition, false, false);
    grpTypeSource = new QComboBox;
    grpTypeSource->setObjectName("grpTypeSource");
    grpTypeSource->addItems({Q(tmo::SourceSelection), Q(tmo::SourceRepertoire)});
    cboRepertoireBase = new QComboBox;
    cboRepertoireBase->setObjectName("cboRepertoireBase");
    for (std::string_view r : RepertoiresBase)
        cboRepertoireBase->addItem(Q(r));
    edtRepertoireRelatif = new QLineEdit;
    edtRepertoireRelatif->setObjectName("edtRepertoireRelatif");
    edtRepertoireRelatif->setReadOnly(true);
    btnRepertoireRelatif = new QPushButton(Q(tmo::BoutonRepertoireRelatif));
    btnRepertoireRelatif->setObjectName("btnRepertoireRelatif");
    cboTypeSlideShow = new QComboBox;
    cboTypeSlideShow->setObjectName("cboTypeSlideShow");
    cboTypeSlideShow->addItem(Q(tmo::Classique));
    // The list has a single choice, so there is nothing to select.
    cboTypeSlideShow->setEnabled(false);
    cboDefilementImages = new QComboBox;
    cboDefilementImages->setObjectName("cboDefilementImages");
    cboDefilementImages->addItems({Q(tmo::Automatique), Q(tmo::Manuel)});
    edtDelaiAttente = ChampDelai(slide.DelaiAttente);
    edtDelaiAttente->setObjectName("edtDelaiAttente");
    cboTypeDefilement = new QComboBox;
    cboTypeDefilement->setObjectName("cboTypeDefilement");
    cboTypeDefilement->addItems({Q(tmo::Fondu), Q(tmo::Glisse)});
    edtDelaiTransition = ChampDelai(slide.DelaiTransition);
    edtDelaiTransition->setObjectName("edtDelaiTransition");
    auto* relatif = new QHBoxLayout;
    relatif->addWidget(edtRepertoireRelatif, 1);
    relatif->addWidget(btnRepertoireRelatif);
    f->addRow(Q(tmo::TypeSource), grpTypeSource);
    f->addRow(Q(tmo::RepertoireBase), cboRepertoireBase);
    f->addRow(Q(tmo::Localisation), relatif);
    f->addRow(Q(tmo::TypeSlideShow), cboTypeSlideShow);
    f->addRow(Q(tmo::Defilement), cboDefilementImages);
    f->addRow(Q(tmo::DelaiAttente), AvecUnite(edtDelaiAttente));
    f->addRow(Q(tmo::TypeDefilement), cboTypeDefilement);
    f->addRow(Q(tmo::DelaiTransition), AvecUnite(edtDelaiTransition));
    lblListeImages = new QLabel(Q(tmo::ListeImages));
    lblListeImages->setObjectName("lblListeImages");
    ContainerImages = new assistants::BandeImages;
    ContainerImages->setObjectName("ContainerImages");
    // The strip builds its command buttons and hands back their layout, which is placed under the
    // strip below. A move command arrives in Deplace, so that the model follows the strip.
    QHBoxLayout* commandes = ContainerImages->Commandes([this](int vers) { Deplace(vers); });
    auto* ok = new QPushButton(Q(tmo::Ok));
    auto* annuler = new QPushButton(Q(tmo::Annuler));
    ok->setDefault(true);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(lblListeImages);
    l->addWidget(ContainerImages);
    l->addLayout(commandes);
    l->addLayout(plat::LigneBoutons({ok, annuler}));

    grpTypeSource->setCurrentIndex(slide.RepertoireFixeOk ? 0 : 1);
    // Has to come before the thumbnails are added: for a whole folder it empties the item list and
    // the strip, so the loop that follows then has nothing to add.
    AppliqueTypeSource(true);
    for (const auto& i : slide.Items)
        AjouteVignette(i->NomImageAssociee);
    // Drops the index 0 that AppliqueTypeSource may just have chosen, so that the slide's own base
    // is shown. A base that is not in the table leaves the list at -1, and ValideOk then keeps the
    // stored text.
    cboRepertoireBase->setCurrentIndex(-1);
    for (int i = 0; i < 3; ++i)
        if (slide.RepertoireBase == RepertoiresBase[i])
            cboRepertoireBase->setCurrentIndex(i);
    edtRepertoireRelatif->setText(Q(slide.RepertoireRelatif));
    cboDefilementImages->setCurrentIndex(slide.DefilementAutomatique ? 0 : 1);
    // A value other than "FONDU" is shown as the second choice, and OK writes it back as "GLISSE".
    cboTypeDefilement->setCurrentIndex(slide.TypeDefilement == "FONDU" ? 0 : 1);
    // One layout pass after the loop, since AjouteVignette does not lay the strip out itself.
    DisposeVignettes();

    // The index passed by the strip is ignored; the handler asks the strip for its selection.
    ContainerImages->Clic = [this](int) { ModifieElementSelectionne(); };
    // Connected after the values are loaded: with false, the handler clears the relative folder,
    // which would wipe what was just read from the slide.
    ConnecteModification(grpTypeSource, &QComboBox::currentIndexChanged, [this] { AppliqueTypeSource(false); });
    connect(btnRepertoireRelatif, &QPushButton::clicked, this, &TFenAssistantSlide::btnRepertoireRelatifClick);
    connect(ContainerImages->btnAjouterArticle, &QPushButton::clicked, this,
            &TFenAssistantSlide::btnAjouterArticleClick);
    connect(ContainerImages->btnModifierArticle, &QPushButton::clicked, this,
            &TFenAssistantSlide::ModifieElementSelectionne);
    connect(ContainerImages->btnSupprimerArticle, &QPushButton::clicked, this,
            &TFenAssistantSlide::btnSupprimerArticleClick);
    connect(ok, &QPushButton::clicked, this, &TFenAssistantSlide::accept);
    connect(annuler, &QPushButton::clicked, this, &TFenAssistantSlide::reject);
}

// The edition may have no owner, in which case nobody is told.
void TFenAssistantSlide::MarqueModifie()
{
    if (edition_.Proprietaire)
        edition_.Proprietaire->MarqueModifie(true);
}

// Empties the model and the strip together to keep their indexes aligned. The loop ends because
// Retire(0) takes one entry out of Panneaux at each turn.
void TFenAssistantSlide::VideElements()
{
    slide_.Items.clear();
    while (!ContainerImages->Panneaux.empty())
        ContainerImages->Retire(0);
}

// Adapts the dialog to the chosen source. With construction true it leaves the slide's folders as
// loaded; with false, after a change by the user, it also resets them.
void TFenAssistantSlide::AppliqueTypeSource(bool construction)
{
    const bool selection = grpTypeSource->currentIndex() == 0;
    if (!selection) {
        cboRepertoireBase->setEnabled(true);
        // A whole folder has no list of chosen pictures. Going back to selected pictures therefore
        // starts from an empty strip.
        VideElements();
    } else {
        // Selected pictures are taken from below work\system, so the base is fixed to entry 0 and
        // locked.
        cboRepertoireBase->setCurrentIndex(0);
        cboRepertoireBase->setEnabled(false);
        if (!construction)
            slide_.RepertoireImages = RepertoireSysteme();
    }
    // The same field holds a formula for a whole folder and a plain path for selected pictures, so
    // a value entered for one source is not carried over to the other.
    if (!construction) {
        slide_.RepertoireRelatif.clear();
        edtRepertoireRelatif->clear();
    }
    const assistants::BandeImages& b = *ContainerImages;
    // The command buttons are in a layout outside the strip, so hiding the strip alone would leave
    // them on screen.
    QWidget* const liste[] = {lblListeImages,        ContainerImages,       b.btnAjouterArticle,
                              b.btnModifierArticle,  b.btnSupprimerArticle, b.btnPositionDebut,
                              b.btnReculeUn,         b.btnAvanceUn,         b.btnPositionFin};
    for (QWidget* w : liste)
        w->setVisible(selection);
    // During construction the thumbnails are not there yet; the constructor lays them out itself
    // afterwards.
    if (!construction)
        DisposeVignettes();
}

// The button does two jobs: for a whole folder it edits a formula, for selected pictures it opens
// a folder chooser and keeps the part of the path below work\system.
void TFenAssistantSlide::btnRepertoireRelatifClick()
{
    if (grpTypeSource->currentIndex() == 1) {
        // Edited on a copy, so a cancelled formula leaves the slide untouched.
        std::string formule = slide_.RepertoireRelatif;
        if (!assistants::EditeFormule(this, false, formule))
            return;
        slide_.RepertoireRelatif = formule;
        edtRepertoireRelatif->setText(Q(formule));
        MarqueModifie();
        return;
    }
    const std::string base = plat::CheminNatif(RepertoireSysteme());
    plat::DemandeFichier demande;
    demande.genre = plat::GenreDialogueFichier::Dossier;
    demande.fenetre = this;
    demande.repertoire = base + slide_.RepertoireRelatif;
    const std::optional<std::string> dossier = plat::ChoisitFichier(demande);
    if (!dossier)
        return;
    const std::string choisi = plat::CheminNatif(*dossier);
    std::string relatif = choisi;
    // The base itself comes back without its final separator: no relative folder.
    if (choisi + "/" == base)
        relatif.clear();
    // Cuts the base out of the path. With base "/d/work/system/" and choice
    // "/d/work/system/photos/ete", "photos/ete" remains, stored as "photos\ete". The search
    // resumes at p because erasing moves the following text there. A folder outside the base keeps
    // its whole path and meets the test in ValideOk.
    for (size_t p = relatif.find(base); p != std::string::npos; p = relatif.find(base, p))
        relatif.erase(p, base.size());
    std::replace(relatif.begin(), relatif.end(), '/', '\\');
    // Items hold names looked up in the picture folder, so they lose their meaning when it
    // changes. Choosing the same folder again keeps them.
    if (relatif != slide_.RepertoireRelatif)
        VideElements();
    slide_.RepertoireRelatif = relatif;
    edtRepertoireRelatif->setText(Q(relatif));
    slide_.RepertoireImages = choisi;
    DisposeVignettes();
    MarqueModifie();
}

// The layout is activated first because sizeHint would otherwise still describe the contents
// before the change. When the height is already right the window is not moved, so it stays where
// the user put it.
void TFenAssistantSlide::DisposeVignettes()
{
    ContainerImages->Dispose(0, 0, 0);
    if (layout())
        layout()->activate();
    const int hauteur = sizeHint().height();
    if (hauteur == height())
        return;
    resize(width(), hauteur);
    // Centres by subtracting half the size: an owner centred on (960, 540) and a 600 by 400 dialog
    // give the position (660, 340).
    if (const QWidget* p = parentWidget())
        move(p->window()->geometry().center() - QPoint(width() / 2, hauteur / 2));
    plat::RameneDansEcran(this);
}

// Adds to the strip only; the caller must hold the matching item at the same position in
// slide_.Items.
void TFenAssistantSlide::AjouteVignette(const std::string& nom)
{
    QLabel* image = ContainerImages->Ajoute(nom);
    image->setScaledContents(false);
    // A name that fails the test still has its place in the strip, without a picture, so that the
    // indexes stay aligned.
    if (detail::EstNomRelatifSur(nom))
        assistants::ChargeImage(image, slide_.DonneRepertoireImages() + "\\" + nom);
}

// Runs the picture's dialog modally and returns true only when it was closed with OK.
bool TFenAssistantSlide::EditeElement(TStrItemSlide& item)
{
    TFenPtesSlide dialogue(this, &item, edition_.Ecran, slide_);
    return dialogue.exec() == plat::TDialogueBase::ResultatOk;
}

int TFenAssistantSlide::DonneIndiceSelection() const
{
    return ContainerImages->Selection();
}

void TFenAssistantSlide::btnAjouterArticleClick()
{
    // The item joins the slide only after OK; on cancel the unique_ptr destroys it.
    auto item = std::make_unique<TStrItemSlide>();
    if (!EditeElement(*item))
        return;
    // Copied before the move, since item is null afterwards.
    const std::string nom = item->NomImageAssociee;
    slide_.Items.push_back(std::move(item));
    AjouteVignette(nom);
    DisposeVignettes();
}

void TFenAssistantSlide::ModifieElementSelectionne()
{
    const int i = DonneIndiceSelection();
    if (i < 0)
        return;
    TStrItemSlide& item = *slide_.Items[static_cast<size_t>(i)];
    if (!EditeElement(item))
        return;
    // Images runs parallel to slide_.Items, hence the same index. The existing label is reloaded
    // in place.
    QLabel* image = ContainerImages->Images[static_cast<size_t>(i)];
    image->setToolTip(Q(item.NomImageAssociee));
    assistants::ChargeImage(image, slide_.DonneRepertoireImages() + "\\" + item.NomImageAssociee);
    DisposeVignettes();
}

void TFenAssistantSlide::btnSupprimerArticleClick()
{
    const int i = DonneIndiceSelection();
    // The selection is tested first, so no question is asked when there is nothing to delete.
    if (i < 0 || !plat::Messages().Question(tmo::Suppression, tmo::MsgSuppression))
        return;
    slide_.Items.erase(slide_.Items.begin() + i);
    ContainerImages->Retire(i);
    DisposeVignettes();
}

void TFenAssistantSlide::Deplace(int vers)
{
    // Read before the strip moves, because the list needs the place the picture is leaving. If the
    // strip refuses the move, the list is left alone too.
    const int i = DonneIndiceSelection();
    if (!ContainerImages->Deplace(vers))
        return;
    assistants::DeplaceDans(slide_.Items, static_cast<size_t>(i), vers);
    DisposeVignettes();
}

// The folder is tested before anything is written, so a refusal leaves the slide as it was and the
// dialog open.
bool TFenAssistantSlide::ValideOk()
{
    const std::string relatif = plat::DepuisQString(edtRepertoireRelatif->text().trimmed());
    if (!detail::EstNomRelatifSur(relatif)) {
        plat::Messages().Information(tmo::TitreInformation, tmo::MsgRepertoireRelatif);
        return false;
    }
    Champs->Applique(edition_);
    // The kind list offers the classic kind only: a model of another kind keeps it.
    slide_.DefilementAutomatique = cboDefilementImages->currentIndex() == 0;
    slide_.DelaiAttente = assistants::EntierOuZero(edtDelaiAttente);
    slide_.DelaiTransition = assistants::EntierOuZero(edtDelaiTransition);
    slide_.TypeDefilement = cboTypeDefilement->currentIndex() == 0 ? "FONDU" : "GLISSE";
    slide_.RepertoireFixeOk = grpTypeSource->currentIndex() == 0;
    // With nothing selected the index is -1, which must not reach the table; the slide then keeps
    // its base.
    if (cboRepertoireBase->currentIndex() >= 0)
        slide_.RepertoireBase = RepertoiresBase[cboRepertoireBase->currentIndex()];
    slide_.RepertoireRelatif = relatif;
    return true;
}
