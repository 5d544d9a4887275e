/*
 * Work split into quanta is run through a service, and a cancel takes effect between quanta rather
 * than inside one. FiveQuanta asks the processor for up to five runs of its body and passes on the
 * first failure. The manual service holds the work until RunAll, which lets a test cancel before
 * the start or from within a chosen quantum.
 */
#include "async/quantum_work_adaptor.h"

#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "async/error_codes.h"
#include "tests/support/errors.h"
#include "tests/support/manual_service.h"
#include "tests/support/recording_handler.h"
#include "tests/support/trace_log.h"

namespace Async {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FiveQuanta final : public QuantumWork {
 public:
  explicit FiveQuanta(std::function<Common::Error()> body) : body_(std::move(body)) {}

  Common::Error Execute(QuantumProcessor& processor) override {
    QuantumRefAdaptor quantum(body_);
    Common::Error result;
    for (int i = 0; i < 5 && !result.Failed(); ++i)
      result = processor.Process(quantum);
    return result;
  }

 private:
  std::function<Common::Error()> body_;
};

TEST(QuantumWork, StopsAtTheFirstFailureOrCancel) {
  constexpr int NEVER = -1;
  // With {3, 3}, the third quantum cancels the job and also returns error 7. The cancel is looked
  // at after the quantum and outranks its result, so the code is ERROR_CANCELLED and no fourth
  // quantum runs.
  const struct {
    int cancelAt, failAt, quanta;
    Common::ErrorCode code;
    std::uint32_t line;
  } cases[] = {{NEVER, NEVER, 5, 0, 0},
               {NEVER, 2, 2, 7, 0},
               {0, NEVER, 0, ERROR_CANCELLED, 49},
               {3, NEVER, 3, ERROR_CANCELLED, 66},
               {3, 3, 3, ERROR_CANCELLED, 66}};
  for (const auto& row : cases) {
    Testing::ManualService service;
    Testing::RecordingHandler handler;
    std::shared_ptr<Job> job;
    const auto quanta = std::make_shared<int>(0);
    // The body uses job, which is assigned in time because nothing runs before RunAll.
    job = ExecuteQuantumWork(service, std::make_unique<FiveQuanta>([&, quanta] {
                               if (++*quanta == row.cancelAt)
                                 job->Cancel();
                               return *quanta == row.failAt ? Testing::MakeError(7) : Common::Success;
                             }),
                             handler);
    if (row.cancelAt == 0)
      job->Cancel();
    service.RunAll();

    EXPECT_EQ(*quanta, row.quanta);
    // The job is still held here, so a count of 1 means that the work and its captured copy are
    // already gone.
    EXPECT_EQ(quanta.use_count(), 1) << "the work goes with the service's reference, not with the job";
    EXPECT_EQ(handler.GetResult().GetCode(), row.code);
    if (row.line != 0) {
      EXPECT_EQ(handler.GetResult().GetLocation().LineTag, 0x33ce162726a780b2u + row.line);
    }
  }
}

TEST(QuantumWork, RunsOnlyOnce) {
  FiveQuanta work([] { return Common::Success; });
  Detail::QuantumWorkAdaptor adaptor(work);
  EXPECT_FALSE(adaptor.Execute().Failed());
  // A second run is refused with an assertion and a cancelled result, without calling the body.
  EXPECT_EQ(adaptor.Execute().GetCode(), ERROR_CANCELLED);
  EXPECT_THAT(Testing::TakeAssertions(), ElementsAre(HasSubstr("quantum_work_adaptor, line 47")));
}

}  // namespace
}  // namespace Async
