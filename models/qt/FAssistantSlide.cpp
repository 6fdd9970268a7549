#include "models/qt/FAssistantSlide.h"

#include <QComboBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/StrSlide.h"
#include "models/Textes.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "zones/ContenusZones.h"
#include "zones/NomsCouleursZone.h"

namespace tmo = textes::modeles;

namespace {

const char* const RepertoiresBase[] = {"<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>",
                                       "<REP_DOSSIER_WORK_USERS>"};

QString Q(std::string_view t)
{
    return plat::VersQString(t);
}

} // namespace

TFenAssistantSlide::TFenAssistantSlide(QWidget* proprietaire, TEditionContenu& edition, TStrSlide& slide)
    : plat::TDialogueBase(proprietaire), edition_(edition), slide_(slide)
{
    setWindowTitle(Q(tmo::TitreSlide));
    auto* f = new QFormLayout;
    Champs = std::make_unique<assistants::ChampsZone>(f, edition, false);
    grpTypeSource = new QComboBox;
    grpTypeSource->addItems({Q(tmo::SourceSelection), Q(tmo::SourceRepertoire)});
    grpTypeSource->setCurrentIndex(slide.RepertoireFixeOk ? 0 : 1);
    cboRepertoireBase = new QComboBox;
    for (const char* r : RepertoiresBase) {
        cboRepertoireBase->addItem(Q(r));
        if (slide.RepertoireBase == r)
            cboRepertoireBase->setCurrentIndex(cboRepertoireBase->count() - 1);
    }
    edtRepertoireRelatif = new QLineEdit(Q(slide.RepertoireRelatif));
    cboDefilementImages = new QComboBox;
    cboDefilementImages->addItems({Q(tmo::Automatique), Q(tmo::Manuel)});
    cboDefilementImages->setCurrentIndex(slide.DefilementAutomatique ? 0 : 1);
    edtDelaiAttente = new QLineEdit(QString::number(slide.DelaiAttente));
    edtDelaiAttente->setValidator(new QIntValidator(0, 1000000000, edtDelaiAttente));
    cboTypeDefilement = new QComboBox;
    cboTypeDefilement->addItems({Q(tmo::Fondu), Q(tmo::Glisse)});
    cboTypeDefilement->setCurrentIndex(slide.TypeDefilement == "FONDU" ? 0 : 1);
    edtDelaiTransition = new QLineEdit(QString::number(slide.DelaiTransition));
    edtDelaiTransition->setValidator(new QIntValidator(0, 1000000000, edtDelaiTransition));
    f->addRow(Q(tmo::TypeSource), grpTypeSource);
    f->addRow(Q(tmo::RepertoireBase), cboRepertoireBase);
    f->addRow(Q(tmo::Localisation), edtRepertoireRelatif);
    f->addRow(Q(tmo::Defilement), cboDefilementImages);
    f->addRow(Q(tmo::DelaiAttente), edtDelaiAttente);
    f->addRow(Q(tmo::TypeDefilement), cboTypeDefilement);
    f->addRow(Q(tmo::DelaiTransition), edtDelaiTransition);
    Images = new assistants::ListeSimple;
    auto* ok = new QPushButton(Q(tmo::Ok));
    auto* annuler = new QPushButton(Q(tmo::Annuler));
    ok->setDefault(true);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(Images);
    l->addLayout(plat::LigneBoutons({ok, annuler}));
    Remplit();

    connect(Images->btnAjouter, &QPushButton::clicked, this, [this] {
        const std::string nom = plat::DepuisQString(Images->edtElement->text().trimmed());
        if (nom.empty())
            return;
        if (!detail::EstNomRelatifSur(nom)) {
            plat::Messages().Information(tmo::TitreInformation, tmo::MsgNomImage);
            return;
        }
        auto i = std::make_unique<TStrItemSlide>();
        i->NomImageAssociee = nom;
        slide_.Items.push_back(std::move(i));
        Images->edtElement->clear();
        Remplit();
    });
    connect(Images->btnSupprimer, &QPushButton::clicked, this, [this] {
        const int i = Images->lstElements->currentRow();
        if (i < 0 || i >= static_cast<int>(slide_.Items.size()))
            return;
        slide_.Items.erase(slide_.Items.begin() + i);
        Remplit();
    });
    connect(ok, &QPushButton::clicked, this, &TFenAssistantSlide::accept);
    connect(annuler, &QPushButton::clicked, this, &TFenAssistantSlide::reject);
}

void TFenAssistantSlide::Remplit()
{
    Images->lstElements->clear();
    for (const auto& i : slide_.Items)
        Images->lstElements->addItem(Q(i->NomImageAssociee));
}

bool TFenAssistantSlide::ValideOk()
{
    const std::string relatif = plat::DepuisQString(edtRepertoireRelatif->text().trimmed());
    if (!detail::EstNomRelatifSur(relatif)) {
        plat::Messages().Information(tmo::TitreInformation, tmo::MsgRepertoireRelatif);
        return false;
    }
    Champs->Applique(edition_);
    slide_.RepertoireFixeOk = grpTypeSource->currentIndex() == 0;
    slide_.RepertoireBase = slide_.RepertoireFixeOk ? RepertoiresBase[0]
                                                    : RepertoiresBase[std::max(0, cboRepertoireBase->currentIndex())];
    slide_.RepertoireRelatif = relatif;
    slide_.DefilementAutomatique = cboDefilementImages->currentIndex() == 0;
    slide_.DelaiAttente = edtDelaiAttente->text().toInt();
    slide_.TypeDefilement = cboTypeDefilement->currentIndex() == 0 ? "FONDU" : "GLISSE";
    slide_.DelaiTransition = edtDelaiTransition->text().toInt();
    if (!slide_.RepertoireFixeOk)
        slide_.Items.clear();
    slide_.RepertoireImages = slide_.RepertoireFixeOk ? slide_.CalculeRepertoire() : std::string();
    return true;
}
