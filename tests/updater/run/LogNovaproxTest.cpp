#include <QCoreApplication>

#include <thread>

#include "platform/text/Windows1252.h"
#include "support/FakeClock.h"
#include "support/ProgramFolder.h"
#include "support/Testing.h"
#include "updater/run/LogNovaprox.h"

namespace novaprox {
namespace {

using testing::ElementsAre;

TEST(LogNovaproxTest, FormsTheLineOfEachKind) {
    const DateTime momento(2026, 2, 3, 9, 5, 59);
    EXPECT_EQ(TLogNovaprox::FormaLinha(logInfo, "Baixado arquivo: midas.dll", momento),
              "Info: 03/02/2026 - 09:05 : Baixado arquivo: midas.dll");
    EXPECT_EQ(TLogNovaprox::FormaLinha(logAlerta, "a", momento), "Alerta: 03/02/2026 - 09:05 : a");
    EXPECT_EQ(TLogNovaprox::FormaLinha(logErro, "b\r\nc", DateTime(2026, 12, 31, 23, 0)),
              "Erro: 31/12/2026 - 23:00 : b\r\nc");
}

struct LogFixture : testing::Test {
    ProgramFolder folder;
    FakeClock clock{DateTime(2026, 2, 3, 9, 5, 0)};
    TLogNovaprox log;
    QStringList shown;

    LogFixture() {
        log.onLinhas = [this](const QStringList& linhas) { shown += linhas; };
    }

    QByteArray dayFile(int day) const {
        return folder.read(QString("LOG/2026/02/%1/Novaprox.log").arg(day, 2, 10, QChar('0')));
    }
};

TEST_F(LogFixture, WritesTheLinesOfTheMainThreadAtOnceInAnsiWithCrLf) {
    log.AdicionaLog("Instalando atualizações...", logInfo);
    log.AdicionaLinha("Finalizado!");
    EXPECT_THAT(shown, ElementsAre("Info: 03/02/2026 - 09:05 : Instalando atualizações...", "Finalizado!"));
    EXPECT_EQ(dayFile(3), toWindows1252(u"Info: 03/02/2026 - 09:05 : Instalando atualizações...\r\nFinalizado!\r\n"));
}

TEST_F(LogFixture, QueuesTheLinesOfAWorkerInOrderAndStampsThemWhenWritten) {
    std::thread worker([this] {
        for (int i = 1; i <= 3; ++i)
            log.AdicionaLog(QString("linha %1").arg(i), i == 2 ? logErro : logInfo);
    });
    worker.join();
    EXPECT_TRUE(shown.isEmpty()) << "the worker wrote without the main thread";

    // Queued just before midnight, written after it: the new day's stamp and file.
    clock.set(DateTime(2026, 2, 4, 0, 0, 1));
    log.AdicionaLinha("Finalizado!");
    EXPECT_THAT(shown, ElementsAre("Info: 04/02/2026 - 00:00 : linha 1", "Erro: 04/02/2026 - 00:00 : linha 2",
                                   "Info: 04/02/2026 - 00:00 : linha 3", "Finalizado!"));
    EXPECT_EQ(dayFile(4),
              "Info: 04/02/2026 - 00:00 : linha 1\r\nErro: 04/02/2026 - 00:00 : linha 2\r\n"
              "Info: 04/02/2026 - 00:00 : linha 3\r\nFinalizado!\r\n");
    EXPECT_TRUE(dayFile(3).isEmpty());
}

TEST_F(LogFixture, TheEventLoopDeliversTheQueuedLines) {
    std::thread([this] { log.AdicionaLog("do trabalhador", logAlerta); }).join();
    ASSERT_TRUE(waitUntil([this] { return !shown.isEmpty(); }));
    EXPECT_THAT(shown, ElementsAre("Alerta: 03/02/2026 - 09:05 : do trabalhador"));
}

TEST_F(LogFixture, LinesQueuedForALogThatIsGoneAreDropped) {
    auto doomed = std::make_unique<TLogNovaprox>();
    bool called = false;
    doomed->onLinhas = [&called](const QStringList&) { called = true; };
    std::thread([&doomed] { doomed->AdicionaLog("tarde demais", logInfo); }).join();
    doomed.reset();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
    EXPECT_TRUE(dayFile(3).isEmpty());
}

TEST_F(LogFixture, TheClosingLineFollowsTheDaysLinesOrStartsANewFileWithTheMemo) {
    log.AdicionaLog("primeira", logInfo);
    clock.set(DateTime(2026, 2, 3, 9, 7, 8));
    TLogNovaprox::GravaResumoLog({"ignorada"});
    EXPECT_EQ(
        dayFile(3),
        "Info: 03/02/2026 - 09:05 : primeira\r\n--- Fim do Processo de Atualizacao em 03/02/2026 09:07:08 ---\r\n");

    clock.set(DateTime(2026, 2, 4, 0, 1, 2));
    TLogNovaprox::GravaResumoLog({"Inicializado -> 03/02/2026 23:58:00", "Finalizado!"});
    EXPECT_EQ(dayFile(4),
              "--- Atualizacao Executada em 04/02/2026 00:01:02 ---\r\nInicializado -> 03/02/2026 23:58:00\r\n"
              "Finalizado!\r\n");
}

TEST_F(LogFixture, ALineThatCannotBeWrittenIsLostQuietly) {
    TLogNovaprox::GravaLogDisk("antes");
    TLogNovaprox::ApagaArquivoDoDia();
    EXPECT_TRUE(dayFile(3).isEmpty());
    // Today's log file is a folder: nothing can be appended to it.
    folder.write("LOG/2026/02/03/Novaprox.log/bloqueio");
    EXPECT_NO_THROW(TLogNovaprox::GravaLogDisk("perdida"));
    log.AdicionaLog("também perdida", logErro);
    EXPECT_THAT(shown, ElementsAre("Erro: 03/02/2026 - 09:05 : também perdida"));
}

}  // namespace
}  // namespace novaprox
