/*
 * Builds the consent form and a full-screen house card on the advert layer, and puts one
 * HouseProvider in charge of both. The form and the card are made first because the provider takes
 * them, and their buttons are filled in afterwards because they call the provider. The consent
 * controller and the bootstrap then share that same provider.
 */
#include "game/scenes/services/Adverts.hpp"

#include "engine/ads/HouseProvider.hpp"
#include "engine/scene/MainThreadContext.hpp"
#include "game/app/Configuration.hpp"
#include "game/app/ads/AdConsentController.hpp"
#include "game/app/ads/AdsBootstrap.hpp"
#include "game/app/ads/AdvertPause.hpp"
#include "game/app/ads/BannerControllerAnchoredAdaptive.hpp"
#include "game/app/ads/InterstitialPlacementPolicy.hpp"
#include "game/scenes/services/Links.hpp"

namespace game {
namespace {

using engine::HouseProvider;

// The two answers look alike, so that neither is urged on the player.
void BuildConsentForm(const DialogUi& form, HouseProvider& house) {
  form.Heading("CONSENT_TITLE");
  form.Body("CONSENT_TEXT");
  form.SecondaryButton("Consent Decline", "CONSENT_DECLINE").OnTap(house, &HouseProvider::Decline);
  form.PrimaryButton("Consent Accept", "CONSENT_ACCEPT", button_style::dark)
      .OnTap(house, &HouseProvider::Accept);
  // LinkTo hides this button when the configuration has no address for the policy.
  LinkTo(form.CornerButton("Privacy Policy", "CONSENT_POLICY"),
         form.Service<Configuration>().links.privacyPolicy);
}

void BuildHouseCard(Ui card, HouseProvider& house) {
  // The card is switched off before AdvertPause joins it, so that component is not added to an
  // active card.
  card->SetActive(false);
  card.Add<AdvertPause>();
  card.Term("ADVERT_LABEL", place::TopLeft(40, 24, 260, metric::touch), type::label.In(palette::dim));
  card.Button("Close Advert", place::TopRight(24, 24, metric::mainAction, metric::mainAction),
              button_style::main)
      .WithIcon("close")
      .OnTap(house, &HouseProvider::CloseCard);

  // The contents stack down the 960 of the poster: the picture ends at 732, the title takes 752 to
  // 848, and the text ends at 932, which leaves 28 below.
  const Ui poster = card.Panel("Poster", place::Center(0, 0, 1264, 960), palette::paper);
  poster.EntersFrom({0, -60});
  poster.Illustration(card.LoadPicture("Pictures/house_card"), place::Top(0, 32, 1200, 700));
  poster.Term("ADVERT_TITLE", place::Top(0, 752, 1200, 96), type::money.In(palette::blood).Centered());
  poster.Term("ADVERT_TEXT", place::Top(0, 844, 1200, 88), type::aside.In(palette::ink).Centered());
}

}  // namespace

void BuildAdverts(Ui services) {
  const Ui layer = services.OnLayer("Advert Layer", Layer::Advert);
  const Ui card = layer.Plate("House Card", place::Fill(), palette::ink);
  const DialogUi form = layer.Dialog("Consent Form", {1320, 640});
  auto& house = services.Add<HouseProvider>(form, card);
  BuildConsentForm(form, house);
  BuildHouseCard(card, house);

  services.Add<engine::MainThreadContext>();
  services.Add<AdConsentController>(house);
  services.Add<AdsBootstrap>(house);
  services.Add<BannerControllerAnchoredAdaptive>();
  services.Add<InterstitialPlacementPolicy>();
}

}  // namespace game
