// Downloads land whole or not at all; the four parameter files are replaced together or stay together.
#include "payroll/parametre/indir.h"

#include <gmock/gmock.h>

#include "core/ayarlar.h"
#include "core/ortam.h"
#include "core/sinamalar.h"
#include "dizinli.h"
#include "payroll/parametre/dosyalar.h"
#include "sunucu.h"

namespace belvani {
namespace {

using namespace std::chrono_literals;
using test::OrtamKoy;
using test::Sinamalar;
using test::Yanit;
using testing::HasSubstr;

class Indir : public test::Dizinli {
  test::Sonunda veri_ = OrtamKoy("BELVANI_VERI_DIZIN", test::KaynakYolu("data").c_str());
};

TEST_F(Indir, TheBytesOfAnAddressLandAsTheyAre) {
  const std::string icerik("baytlar\0\r\n\xff", 11);
  Yaz("kaynak %25 ü#?.txt", icerik);
  const test::Sunucu sunucu({{"/download/x.txt", Yanit(icerik)},
                             {"/bos", Yanit("")},
                             {"/git", Yanit("", "302 Found", "Location: /download/x.txt\r\n")}});
  for (const auto& [url, beklenen] :
       Sinamalar<std::string, std::string>{{sunucu.Kok() + "/git", icerik},
                                           {sunucu.Kok() + "/bos", ""},
                                           {"FILE://localhost" + Yol("kaynak%20%2525%20%C3%BC%23%3F.txt"), icerik}}) {
    const auto durum = ParametreIndir(url, Dizin(), "hedef.dat");
    EXPECT_TRUE(durum) << durum.KusurMetni();
    EXPECT_EQ(Oku("hedef.dat"), beklenen) << url;
  }
}

TEST_F(Indir, AFailureLeavesTheFile) {
  Yaz("gizli", "yerel dosya");
  Yaz("hedef.dat", "eski");
  ASSERT_EQ(::mkfifo(Yol("boru").c_str(), 0600), 0);
  const std::string uzun(5000, 'x');
  const test::Sunucu sunucu({{"/yarim", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nyarım"},
                             {"/sessiz", ""},
                             {"/uzun", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + uzun},
                             {"/boyu-uzun", Yanit(uzun)},
                             {"/dosyaya", Yanit("", "302 Found", "Location: file://" + Yol("gizli") + "\r\n")},
                             {"/donup-dur", Yanit("", "302 Found", "Location: /donup-dur\r\n")}});
  const IndirmeSiniri sinir{.baglanti = 200ms, .toplam = 300ms, .enCokBayt = 4096};
  for (const auto& [url, neden] :
       Sinamalar<std::string, const char*>{{sunucu.Kok() + "/yok", "sunucu 404 yanıtını verdi"},
                                           {sunucu.Kok() + "/yarim", "aktarım yarıda kesildi"},
                                           {sunucu.Kok() + "/sessiz", "süre doldu"},
                                           {sunucu.Kok() + "/uzun", "dosya 4096 bayttan büyük"},
                                           {sunucu.Kok() + "/boyu-uzun", "dosya 4096 bayttan büyük"},
                                           {sunucu.Kok() + "/dosyaya", "Parametre Bulunamadı"},
                                           {sunucu.Kok() + "/donup-dur", "Parametre Bulunamadı"},
                                           {"http://127.0.0.1:1/x", "sunucuya bağlanılamadı"},
                                           {"file://" + Dizin(), "dosya okunamadı"},
                                           {"file://" + Yol("boru"), "dosya okunamadı"},
                                           {"file:///dev/zero", "dosya okunamadı"},
                                           {"file://baskabilgisayar" + Yol("gizli"), "http:, https: ya da file:"},
                                           {"ftp://127.0.0.1/x", "http:, https: ya da file:"},
                                           {Yol("gizli"), "http:, https: ya da file:"},
                                           {"", "http:, https: ya da file:"}}) {
    EXPECT_THAT(ParametreIndir(url, Dizin(), "hedef.dat", sinir).KusurMetni(), HasSubstr(neden)) << url;
    EXPECT_EQ(Oku("hedef.dat"), "eski") << url;
  }
  EXPECT_EQ(DosyaSayisi(), 3) << "no remains";
}

struct UcuncudeVazgecen final : Ilerleme {
  int adim = 0;
  bool Adim(std::size_t, std::size_t) override { return ++adim < 3; }
};

TEST_F(Indir, GivenUpWhileTheServerIsSilent) {
  Yaz("hedef.dat", "eski");
  const test::Sunucu sunucu(std::map<std::string, std::string>{{"/sessiz", ""}});
  UcuncudeVazgecen ilerleme;
  const auto basla = std::chrono::steady_clock::now();
  EXPECT_THAT(ParametreIndir(sunucu.Kok() + "/sessiz", Dizin(), "hedef.dat", {.ilerleme = &ilerleme}).KusurMetni(),
              HasSubstr("vazgeçildi"));
  EXPECT_LT(std::chrono::steady_clock::now() - basla, 2s) << "not only when the time is over";
  EXPECT_EQ(Oku("hedef.dat"), "eski");
}

// Whoever reads the message need not know what the server wants to know.
TEST(GorunenAdres, NoPasswordIsRepeated) {
  for (const auto& [adres, gorunen] :
       Sinamalar<const char*, const char*>{{"http://ali:gizli@sunucu:8080/p", "http://sunucu:8080/p"},
                                           {"https://sunucu/p?anahtar=gizli#x", "https://sunucu/p"},
                                           {"http://ali:giz/li@sunucu/p", "http://sunucu/p"},
                                           {"http://ali:g@zli@sunucu", "http://sunucu"},
                                           {"file:///srv/a@b/c", "file:///srv/a@b/c"},
                                           {"ali@x", "ali@x"}})
    EXPECT_EQ(GorunenAdres(adres), gorunen);
  for (const char* adres : {"http://ali:gizli@127.0.0.1:1/p", "ftp://ali:gizli@127.0.0.1/p", "http://ali:giz/li@[/p"})
    EXPECT_THAT(ParametreDosyasiAl(ParametreDosyasi::Gv, adres).KusurMetni(), testing::Not(HasSubstr("li@"))) << adres;
}

TEST_F(Indir, TheSettingNamesTheServer) {
  ASSERT_TRUE(MakineAyariYaz("ParametreAdresi", "http://sunucu.ornek/p// "));
  EXPECT_EQ(*ParametreAdresi(2009, 7), "http://sunucu.ornek/p");
  ASSERT_TRUE(MakineAyariYaz("ParametreAdresi", ""));
  EXPECT_THAT(ParametreAdresi(2012, 7).KusurMetni(), HasSubstr("Temmuz 2012"));
}

}  // namespace
}  // namespace belvani
