#include <QCoreApplication>
#include <QPalette>

#include <condition_variable>
#include <mutex>

#include "core/Installation.h"
#include "core/USistemaInfo.h"
#include "platform/text/IniFile.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Indicators.h"
#include "support/FakeClock.h"
#include "support/ProgramFolder.h"
#include "support/Testing.h"
#include "support/widgets/Windows.h"
#include "updater/forms/UFrmNovaprox.h"

namespace novaprox {
namespace {

using testing::ElementsAre;
using testing::Not;

struct WindowFixture : testing::Test {
    ProgramFolder folder;
    FakeClock clock{DateTime(2026, 2, 3, 9, 5, 7)};
    QList<bool> encerramentos;
    TFrmNovaprox::Executor executor;
    std::unique_ptr<TFrmNovaprox> window;

    WindowFixture() {
        SistemaInfo = std::make_unique<TSistemaInfo>();
        SistemaInfo->SetTituloApp("Nova Prox");
        folder.set(deployment::EnderecoAtualizacao, "https://atualiza.example/update3/");
    }

    ~WindowFixture() override {
        window.reset();
        SistemaInfo.reset();
    }

    TFrmNovaprox& open() {
        window = std::make_unique<TFrmNovaprox>([this](const TExecucaoAtualizacao& e) { return executor(e); },
                                                [this](bool forcado) { encerramentos.append(forcado); });
        window->show();
        return *window;
    }

    QStringList memo() const { return window->mmoLog->toPlainText().split(u'\n'); }
    QString dayFile() const { return QString::fromLatin1(folder.read("LOG/2026/02/03/Novaprox.log")); }

    void run() {
        click(*window->btnConectar);
        window->aguardaFimDaExecucao();
    }
};

TEST_F(WindowFixture, AFirstStartWritesTheSettingsAndShowsAServer) {
    TFrmNovaprox& w = open();
    IniFile ini(folder.path("Novaprox3.ini"));
    EXPECT_EQ(ini.readString("NOVAPROX", "SERVIDOR"), "https://atualiza.example/update3/");
    EXPECT_EQ(ini.readString("NOVAPROX", "SERV_TERM"), "1") << "a support file is missing";
    EXPECT_EQ(ini.readString("NOVAPROX", "VERSAO"), "0");
    EXPECT_EQ(w.Config.NomeArquivoVersao, "versao.qbel");
    EXPECT_EQ(w.windowTitle(), "[ Nova Prox | Ver. " + TSistemaInfo::StrVersao() + " -  ] Modo Servidor");
    EXPECT_EQ(w.lblStatusBD->text(), "BD: Não verificado");
    EXPECT_EQ(w.lblDownload->text(), "Atualização: Sistema ZRV");
    EXPECT_EQ(w.btnConectar->text(), "<<< Clique Aqui >>>>\n\nExecutar atualização do Sistema!");
    EXPECT_TRUE(w.ChkModoInstalador->isEnabled()) << "a fresh server";
    EXPECT_FALSE(w.btnConfigurar->isEnabled()) << "no settings dialog";
    EXPECT_EQ(w.PrgArquivos->totalParts(), 2048);
    w.show();
    saveScreenshot(w, "novaprox");
}

TEST_F(WindowFixture, TheSettingsFileDecidesRoleChannelAndInstallerMode) {
    struct Case {
        QString servTerm, versao;
        bool servidorIni, dados;
        QString caption, statusBD, nomeVersao;
        bool instalador;
    };
    const QString v = TSistemaInfo::StrVersao();
    const std::vector<Case> cases{
        {"0", "1", false, false, "[ Nova Prox | Ver. " + v + " - Beta ] Modo Terminal", "BD: N/A (Terminal)",
         "versao.beta.qbel", false},
        {"1", "0", true, false, "[ Nova Prox | Ver. " + v + " -  ] Modo Servidor", "BD: Não verificado", "versao.qbel",
         false},
        {"1", "0", false, true, "[ Nova Prox | Ver. " + v + " -  ] Modo Servidor", "BD: Não verificado", "versao.qbel",
         false},
        {"7", "0", false, false, "???", "BD: N/A (Terminal)", "versao.qbel", false},
    };
    for (const Case& c : cases) {
        ProgramFolder folder;
        folder.write(
            "Novaprox3.ini",
            ("[NOVAPROX]\r\nSERVIDOR=http://servidor/\r\nSERV_TERM=" + c.servTerm + "\r\nVERSAO=" + c.versao).toUtf8());
        if (c.servidorIni)
            folder.write("SERVIDOR.ini");
        if (c.dados)
            folder.write("Dados/ZRV.FDB");
        TFrmNovaprox& w = open();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.windowTitle(), c.caption) << c.servTerm.toStdString();
        EXPECT_EQ(w.lblStatusBD->text(), c.statusBD);
        EXPECT_EQ(w.Config.NomeArquivoVersao, c.nomeVersao);
        EXPECT_EQ(w.ChkModoInstalador->isEnabled(), c.instalador);
        window.reset();
    }
}

TEST_F(WindowFixture, ARunShowsWhatTheWorkerReportsAndEndsWithItsOutcome) {
    TFrmNovaprox& w = open();
    UpdateSettings recebidas;
    std::thread::id workerThread;
    executor = [&](const TExecucaoAtualizacao& e) {
        recebidas = e.settings;
        workerThread = std::this_thread::get_id();
        e.view.SafeSetStatusBD("BD: Conectado OK");
        e.view.SafeSetProgressTotal(RunProgressBar::Arquivos, 4);
        e.view.SafeSetProgressComplete(RunProgressBar::Arquivos, 2);
        e.view.SafeIncProgress(RunProgressBar::Arquivos);
        e.view.ShowDownloadProgress(4096, 2048);
        e.view.AdicionaLog("Baixado arquivo: midas.dll", logInfo);
        e.view.AdicionaLog("Falha ao baixar arquivo staged: ZRV.exe", logErro);
        e.view.SafeSetStatus("Instalando arquivos atualizados.");
        return true;
    };
    folder.write("LOG/2026/02/03/Novaprox.log", "da execução anterior\r\n");
    run();

    EXPECT_NE(workerThread, std::this_thread::get_id());
    EXPECT_EQ(recebidas.ServidorAtualizacao, "https://atualiza.example/update3/");
    EXPECT_EQ(recebidas.EnderecoInstalador, "https://atualiza.example/update3/");
    EXPECT_EQ(recebidas.Servidor, ttaServidor);
    EXPECT_THAT(memo(), ElementsAre("Inicializado -> 03/02/2026 09:05:07",
                                    "Info: 03/02/2026 - 09:05 : Baixado arquivo: midas.dll",
                                    "Erro: 03/02/2026 - 09:05 : Falha ao baixar arquivo staged: ZRV.exe",
                                    "Finalizado -> 03/02/2026 09:05:07", "Finalizado!",
                                    "Info: 03/02/2026 - 09:05 : Atualizacao concluida com sucesso!"));
    EXPECT_EQ(dayFile(),
              "--- Inicializado em 03/02/2026 09:05:07 ---\r\n"
              "Info: 03/02/2026 - 09:05 : Baixado arquivo: midas.dll\r\n"
              "Erro: 03/02/2026 - 09:05 : Falha ao baixar arquivo staged: ZRV.exe\r\n"
              "Finalizado -> 03/02/2026 09:05:07\r\nFinalizado!\r\n"
              "Info: 03/02/2026 - 09:05 : Atualizacao concluida com sucesso!\r\n"
              "--- Fim do Processo de Atualizacao em 03/02/2026 09:05:07 ---\r\n");
    EXPECT_EQ(w.lblDownload->text(), "Processo de atualizacao finalizado com sucesso!");
    EXPECT_EQ(w.lblStatusBD->text(), "BD: Conectado OK");
    EXPECT_EQ(w.PrgArquivos->totalParts(), 4);
    EXPECT_EQ(w.PrgArquivos->partsComplete(), 3);
    EXPECT_EQ(w.PrgDownload->partsComplete() * 2, w.PrgDownload->totalParts());
    EXPECT_TRUE(w.btnConectar->isEnabled());
    EXPECT_EQ(w.btnConectar->text(), TFrmNovaprox::kCaptionOcioso);
    EXPECT_TRUE(w.FAtualizacaoComSucesso);
    saveScreenshot(w, "novaprox-after-run");
}

TEST_F(WindowFixture, TheDownloadShowsItsKilobytesAndPercentage) {
    struct Case {
        qint64 length;
        qint64 received;
        const char* text;
        int percent;
    };
    const Case cases[] = {
        {2048000, 1263616, "Baixando: 1.234 Kb de 2.000 Kb (62%)", 62},
        {1000, 125, "Baixando: 0 Kb de 0 Kb (12%)", 12},
        {1000, 135, "Baixando: 0 Kb de 0 Kb (14%)", 14},
        {5368709120, 5368709120, "Baixando: 5.242.880 Kb de 5.242.880 Kb (100%)", 100},
        {-1, 4096, "Baixando: 4 Kb", 0},
    };
    TFrmNovaprox& w = open();
    QStringList shown;
    // The synchronous call runs after everything that the worker queued before it.
    w.onSetConfigDB = [&] {
        shown << w.lblDownload->text() + " " + QString::number(w.PrgDownload->partsComplete()) + "/" +
                     QString::number(w.PrgDownload->totalParts());
    };
    executor = [&](const TExecucaoAtualizacao& e) {
        for (const Case& c : cases) {
            e.view.ShowDownloadProgress(c.length, c.received);
            e.view.SetConfigDB();
        }
        return true;
    };
    run();
    QStringList expected;
    for (const Case& c : cases)
        expected << QString(c.text) + " " + QString::number(c.percent) + "/100";
    EXPECT_EQ(shown, expected);
}

TEST_F(WindowFixture, ARunThatFailsOrRaisesEndsWithTheFailureLines) {
    TFrmNovaprox& w = open();
    folder.write("Novaprox3.ini", "[NOVAPROX]\r\nSERVIDOR=http://s/\r\nSERV_TERM=1\r\nVERSAO=1\r\n");
    w.ConfNovaprox();
    for (const bool raises : {false, true}) {
        executor = [raises](const TExecucaoAtualizacao& e) {
            EXPECT_EQ(e.origem.descVersao, "Beta");
            if (raises)
                throw std::runtime_error("falhou");
            return false;
        };
        run();
        QStringList expected = memo();
        ASSERT_GE(expected.size(), 2);
        EXPECT_THAT(expected.takeFirst(), HasText("Inicializado -> "));
        EXPECT_EQ(expected.takeFirst(), "Autorização atualizador em modo=Testes!");
        if (raises) {
            EXPECT_EQ(expected.takeFirst(), "Erro: 03/02/2026 - 09:05 : falhou") << "the escaped error is logged";
        }
        EXPECT_THAT(expected, ElementsAre(HasText("Finalizado -> "), "Finalizado!",
                                          "Erro: 03/02/2026 - 09:05 : Atualizacao nao concluida (nenhuma versao "
                                          "disponivel ou falha no download)."));
        EXPECT_EQ(w.lblDownload->text(), "Falha: Verifique a conexao e tente novamente mais tarde.");
        EXPECT_TRUE(w.btnConectar->isEnabled());
    }
}

TEST_F(WindowFixture, TheDatabaseStatusTakesItsColourFromItsWords) {
    TFrmNovaprox& w = open();
    const QColor plain = w.palette().color(QPalette::WindowText);
    const std::vector<std::pair<QString, QColor>> cases{{"BD: Erro / Desconectado", QColor(0xFF, 0, 0)},
                                                        {"BD: Conectado OK", QColor(0, 0x80, 0)},
                                                        {"BD: Conectando...", plain},
                                                        {"BD: Validando...", plain}};
    for (const auto& [text, colour] : cases) {
        executor = [text](const TExecucaoAtualizacao& e) {
            e.view.SafeSetStatusBD(text);
            return true;
        };
        run();
        EXPECT_EQ(w.lblStatusBD->text(), text);
        EXPECT_EQ(textColor(w.lblStatusBD), colour) << text;
    }
}

struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;

    void wait() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return open; });
    }
    void release() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
};

TEST_F(WindowFixture, ClosingDuringARunWarnsTwiceAndThenEndsTheProgram) {
    TFrmNovaprox& w = open();
    w.show();
    Gate gate;
    executor = [&gate](const TExecucaoAtualizacao& e) {
        gate.wait();
        return !e.state._semaforo;
    };
    click(*w.btnConectar);
    EXPECT_FALSE(w.btnConectar->isEnabled());
    EXPECT_EQ(w.btnConectar->text(), "<<< Aguarde, Atualizando... >>>");

    EXPECT_FALSE(w.close());
    EXPECT_EQ(w.lblDownload->text(), "Aguarde o termino (ou clique em Fechar mais 2 vezes para abortar).");
    EXPECT_FALSE(w.close());
    EXPECT_EQ(w.lblDownload->text(), "Atencao: Clique em Fechar mais 1 VEZ para FORCAR E ABORTAR!");
    EXPECT_TRUE(encerramentos.isEmpty());
    EXPECT_TRUE(w.Estado._semaforo);
    EXPECT_FALSE(w.close());
    EXPECT_THAT(encerramentos, ElementsAre(true));
    EXPECT_FALSE(w.Estado._semaforo);
    EXPECT_THAT(memo(),
                ElementsAre(HasText("Inicializado -> "),
                            "Aviso: Aguarde o termino (ou clique em Fechar mais 2 vezes para forcar e abortar).",
                            "Aviso: Clique em Fechar mais 1 VEZ para FORCAR E ABORTAR a atualizacao!",
                            "Aviso: Abortando e forcando encerramento a pedido do usuario!"));
    EXPECT_THAT(dayFile(), HasText("a pedido do usuario!\r\n--- Fim do Processo de Atualizacao em "));

    gate.release();
    w.aguardaFimDaExecucao();
    EXPECT_TRUE(w.close()) << "idle again";
    EXPECT_THAT(encerramentos, ElementsAre(true, false));
}

TEST_F(WindowFixture, WhatTheWorkerQueuesAfterTheWindowIsGoneIsDropped) {
    open();
    Gate gate;
    executor = [&gate](const TExecucaoAtualizacao& e) {
        gate.wait();
        for (int i = 0; i < 100; ++i) {
            e.view.AdicionaLog("tarde", logInfo);
            e.view.SafeSetStatus("tarde");
        }
        return true;
    };
    click(*window->btnConectar);
    std::thread releaser([&gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gate.release();
    });
    window.reset();
    releaser.join();
    QCoreApplication::processEvents();
    EXPECT_THAT(dayFile(), Not(HasText("tarde")));
}

}  // namespace
}  // namespace novaprox

namespace novaprox {
namespace {

TEST_F(WindowFixture, AnInstallationWithAllItsFilesTakesItsRoleFromServidorIni) {
    for (const QString& name : GetListaArquivosSuporte())
        folder.write(name, "MZ");
    folder.write("SERVIDOR.ini", "[CFG_TERM]\r\nEHSERVIDOR=0\r\n");
    TFrmNovaprox& w = open();
    EXPECT_EQ(IniFile(folder.path("Novaprox3.ini")).readString("NOVAPROX", "SERV_TERM"), "0");
    EXPECT_EQ(w.Config.Servidor, ttaTerminal);
    EXPECT_FALSE(w.ChkModoInstalador->isEnabled());
}

TEST_F(WindowFixture, TheInstallerSettingsAreWrittenOnTheMainThreadWhileTheRunWaits) {
    TFrmNovaprox& w = open();
    std::thread::id writer;
    int calls = 0;
    w.onSetConfigDB = [&] {
        writer = std::this_thread::get_id();
        if (++calls == 2)
            throw std::runtime_error("SERVIDOR.ini protegido");
    };
    QString second;
    executor = [&](const TExecucaoAtualizacao& e) {
        e.view.SetConfigDB();
        second = errorOf([&] { e.view.SetConfigDB(); });
        return true;
    };
    run();
    EXPECT_EQ(writer, std::this_thread::get_id());
    EXPECT_EQ(second, "SERVIDOR.ini protegido") << "the failure reaches the run";
}

}  // namespace
}  // namespace novaprox

namespace novaprox {
namespace {

TEST_F(WindowFixture, AWindowClosedWhileTheRunWaitsForItDoesNotHang) {
    open();
    std::atomic<bool> waiting = false;
    window->onSetConfigDB = [] {};
    executor = [&waiting](const TExecucaoAtualizacao& e) {
        while (e.state._semaforo)
            waiting = true;
        e.view.SetConfigDB();
        return true;
    };
    click(*window->btnConectar);
    while (!waiting)
        std::this_thread::yield();
    window.reset();
    SUCCEED();
}

}  // namespace
}  // namespace novaprox
