// OpenCLManager::runKernel against the fake run time: the stripe plan, the
// choice of mode and path, the work-item split of a launch, the device
// buffers that chains of runs keep, the record's header fields, the timing
// line and the fall-back to the processor on every device failure. The
// processor side is a recorder put in place of the dispatcher, so these
// tests need no kernel driver. The device results themselves are checked on
// a real run time in OpenCLRunKernelDevice_test.cpp.
#include "engine/pipeline/OpenCLStripePlan.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_AnimationSettings.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/kernelkit/MP_Splines.h"
#include "tests/engine/pipeline/FakeOpenCLFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <regex>
#include <set>

namespace OpenCLRunKernel_test
{
namespace
{

// A kernel a device may run, with radius trunc(p[0][0] * 50): the merge
// kernels have no device code in the built program, so the fake's "kernel"
// never meets a real one of the same name.
constexpr char kDeviceKernel[] = "MP_calcPixelHDRlinear";

// One processor run as the recorder saw it. The image pointers are kept as bare addresses, good
// for comparing with a test's own buffers; the pixels behind them are not saved.
struct SProcessorCall
{
    std::string name;
    int width = 0;
    int height = 0;
    uint16_t *source = nullptr;
    uint16_t *destination = nullptr;
    size_t readsBefore = 0; // device reads that happened before the call
    // A copy of the record taken during the call, so it still shows the header fields as the
    // processor got them, whatever happens to the caller's record afterwards.
    std::shared_ptr<MP_Params> params;
};

// The recorder is handed to the manager as a plain function pointer and can carry no state of its
// own, so its log, its return code and its way to the fake live here. They outlast a single test;
// the fixture's SetUp puts them back.
std::vector<SProcessorCall> g_processorCalls;
int g_processorResult = 0;
SFakeOpenCL *g_fake = nullptr;

// Stands in for the processor dispatcher. It logs the call and returns g_processorResult without
// reading or writing a pixel, so after a processor run the destination holds whatever it held
// before. That also lets a test name image sizes far larger than the buffer it passes.
int RecordProcessorRun(const char *name, int width, int height, uint16_t *source, uint16_t *destination, int, int,
                       MP_Params *params, int, float, float)
{
    SProcessorCall call;
    call.name = name;
    call.width = width;
    call.height = height;
    call.source = source;
    call.destination = destination;
    // The number of read-backs so far fixes the order of events: a test can tell that the device
    // image came to the host before the processor started, not merely that both happened.
    call.readsBefore = g_fake->reads.size();
    call.params = std::make_shared<MP_Params>(*params);
    g_processorCalls.push_back(std::move(call));
    return g_processorResult;
}

// A zeroed record whose device kernel radius is `radius`.
std::unique_ptr<MP_Params> RecordWithRadius(int radius)
{
    auto params = std::make_unique<MP_Params>();
    params->previewscalingfactor = 1.0f;
    // Inverts the kernel's trunc(p[0][0] * 50): radius 20 gives 0.4 and radius 2 gives 0.04.
    // Because the kernel truncates, a new radius needs a quotient that does not fall just short of
    // the whole number when multiplied back.
    params->p[0][0] = float(radius) / 50.0f;
    return params;
}

// Reads y_offset from the bytes the fake captured at the moment of the write. The caller's record
// cannot serve for this, since a striped run changes the field from stripe to stripe and sets it
// to 0 at the end. The write must hold a whole record, as those from recordWrites() do.
int32_t YOffsetOf(const SFakeTransfer &write)
{
    int32_t value = 0;
    std::memcpy(&value, write.data.data() + offsetof(MP_Params, y_offset), sizeof(value));
    return value;
}

// Fixture for runs against the fake. A test gets its manager from readyManager, runs kernels and
// then reads the fake's logs through the helpers below; what reached the processor is in
// g_processorCalls.
class OpenCLRunTest : public FakeOpenCLTest
{
protected:
    void SetUp() override
    {
        // The base class goes first, because g_fake is taken from m_pFake below and the recorder
        // reads through it.
        FakeOpenCLTest::SetUp();
        g_processorCalls.clear();
        g_processorResult = 0;
        g_fake = m_pFake;
    }

    // The fake graphics kind initialised, allocation limit `limit`, the
    // processor recorder in place, quality 1 (margin = radius).
    OpenCLManager *readyManager(double limit)
    {
        OpenCLManager *manager = loadedManager();
        // The limits and the quality are set here, but the forced mode is not: a test that loops
        // over forced modes has to set it again in every round.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, limit);
        capture([&] { EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_GPU), 0); });
        manager->setProcessorRun(&RecordProcessorRun);
        MP_UI_SetQuality(1.0f);
        // Drops what the start-up recorded, so that buffers[0], launches[0] and the counts in a
        // test belong to its own first run.
        clearRecords();
        return manager;
    }

    // Empties the logs only. The fake's failure settings stay as they are, and eventsReleased goes
    // on counting. Buffers still alive are forgotten too, so their later release appears in
    // releasedBuffers without a matching entry in buffers.
    void clearRecords()
    {
        m_pFake->calls.clear();
        m_pFake->buffers.clear();
        m_pFake->releasedBuffers.clear();
        m_pFake->writes.clear();
        m_pFake->reads.clear();
        m_pFake->launches.clear();
        m_pFake->kernelArgs.clear();
        m_pFake->kernelsCreated.clear();
        m_pFake->kernelsReleased = 0;
    }

    // Buffers created and not released.
    std::vector<cl_mem> liveBuffers() const
    {
        // Each release cancels one creation, which is why a multiset is used: a handle value that
        // is handed out twice and released once still counts as live. The result keeps the order
        // of creation, and the chain test compares against that order.
        std::multiset<cl_mem> released(m_pFake->releasedBuffers.begin(), m_pFake->releasedBuffers.end());
        std::vector<cl_mem> live;
        for (const SFakeBuffer &buffer : m_pFake->buffers) {
            auto it = released.find(buffer.handle);
            if (it != released.end())
                released.erase(it);
            else
                live.push_back(buffer.handle);
        }
        return live;
    }

    // Writes of 13776 bytes: the parameter record of each launch set.
    std::vector<SFakeTransfer> recordWrites() const
    {
        // Record and image uploads are told apart by size alone. An image window of 2296 pixels,
        // 56 x 41 for example, also has 2296 * 6 = 13776 bytes and would be taken for a record, so
        // tests must keep clear of that size.
        std::vector<SFakeTransfer> records;
        for (const SFakeTransfer &write : m_pFake->writes)
            if (write.size == sizeof(MP_Params))
                records.push_back(write);
        return records;
    }
    // The complement of recordWrites, in the order of the uploads. In a striped run entry i of
    // both lists belongs to stripe i.
    std::vector<SFakeTransfer> imageWrites() const
    {
        std::vector<SFakeTransfer> images;
        for (const SFakeTransfer &write : m_pFake->writes)
            if (write.size != sizeof(MP_Params))
                images.push_back(write);
        return images;
    }
    // The value of kernel argument `index` at its `n`-th setting.
    uint64_t argument(cl_uint index, size_t n) const
    {
        // The count n goes down only on entries with the right index, because && stops before n--
        // on the others. argument(3, 1) therefore passes over the first setting of argument 3 and
        // returns the second. A missing setting marks the test as failed and yields 0, and the
        // test goes on.
        for (const SFakeKernelArg &arg : m_pFake->kernelArgs)
            if (arg.index == index && n-- == 0)
                return arg.value;
        ADD_FAILURE() << "argument " << index << " not set";
        return 0;
    }
};

} // namespace

// The expected windows run from max(0, start - margin) to min(height, start + 500 + margin), and
// the own first row is counted inside the window. Start 500 with margin 20 in 2000 rows gives rows
// 480 to 1019: 540 rows, the own ones beginning at window row 20.
TEST(KernelStripePlan, WindowsAroundEachStripe)
{
    struct Case
    {
        const char *why;
        int start, margin, height;
        SKernelStripe expected; // window first row, window rows, own first row, own rows
    };
    const Case cases[] = {
        {"first stripe: no rows above", 0, 20, 2000, {0, 520, 0, 500}},
        {"middle stripe: margin on both sides", 500, 20, 2000, {480, 540, 20, 500}},
        {"middle stripe", 1000, 20, 2000, {980, 540, 20, 500}},
        {"last stripe ends at the last row", 1500, 20, 2000, {1480, 520, 20, 500}},
        {"short last stripe", 1000, 20, 1300, {980, 320, 20, 300}},
        {"last stripe within the margin of the end", 500, 20, 1010, {480, 530, 20, 500}},
        // A margin wider than a stripe: the second stripe's window also
        // starts at row 0, and its own rows still begin at image row 500.
        {"margin above 500, second stripe", 500, 600, 3000, {0, 1600, 500, 500}},
        {"margin above 500, third stripe", 1000, 600, 3000, {400, 1700, 600, 500}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const SKernelStripe s = MP_calcKernelStripe(c.start, c.margin, c.height);
        EXPECT_EQ(s.m_iWindowFirstRow, c.expected.m_iWindowFirstRow);
        EXPECT_EQ(s.m_iWindowRows, c.expected.m_iWindowRows);
        EXPECT_EQ(s.m_iOwnFirstRow, c.expected.m_iOwnFirstRow);
        EXPECT_EQ(s.m_iOwnRows, c.expected.m_iOwnRows);
    }
}

TEST_F(OpenCLRunTest, LargeImageRunsInFourStripes)
{
    // 1000 x 2000 RGB16, limit 10^7 bytes, radius 20, quality 1: one stripe
    // needs 12 * 540 * 1000 = 6 480 000 bytes (fits), the whole image
    // 24 000 000 (above 90 % of the limit).
    OpenCLManager *manager = readyManager(1e7);
    // A row takes 1000 * 3 * 2 = 6000 bytes, the factor in the sizes and offsets below. The 12
    // bytes per pixel above are 6 for the input buffer and 6 for the output buffer.
    const int width = 1000, height = 2000;
    std::vector<uint16_t> source(size_t(width) * height * 3, 7), destination(source.size(), 0);
    auto params = RecordWithRadius(20);
    int result = -1;
    const std::string out = capture([&] {
        result = manager->runKernel(kDeviceKernel, width, height, source.data(), destination.data(), 6, 6,
                                    params.get(), -1, 0.0f, 1.0f, true, true);
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(g_processorCalls.empty());
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_GPU);
    // The brackets hold the margin and the stripe height. The measured time in front differs from
    // run to run, so the pattern starts after it.
    EXPECT_TRUE(std::regex_search(out, std::regex(" ms MP_calcPixelHDRlinear/OCL_GPU/zerlegt\\(20,500\\),Err:0\r\n")))
        << out;

    // One set of buffers for 540 rows, created once and released at the end.
    ASSERT_EQ(m_pFake->buffers.size(), 3u);
    // 540 rows is the largest window, 500 own rows and a margin of 20 on both sides. The first and
    // the last stripe need 520 and use the same buffers.
    EXPECT_EQ(m_pFake->buffers[0].size, 540u * 6000u);
    EXPECT_EQ(m_pFake->buffers[0].flags, cl_mem_flags(CL_MEM_READ_ONLY));
    EXPECT_EQ(m_pFake->buffers[1].size, 540u * 6000u);
    EXPECT_EQ(m_pFake->buffers[1].flags, cl_mem_flags(CL_MEM_WRITE_ONLY));
    EXPECT_EQ(m_pFake->buffers[2].size, sizeof(MP_Params));
    EXPECT_TRUE(liveBuffers().empty());
    EXPECT_EQ(m_pFake->kernelsCreated, std::vector<std::string>{kDeviceKernel});
    // One kernel object serves all four stripes; only its arguments are set again.
    EXPECT_EQ(m_pFake->kernelsReleased, 1);

    // Windows of 520, 540, 540 and 520 rows from rows 0, 480, 980 and 1480;
    // the record's y_offset names each window's first row.
    const std::vector<SFakeTransfer> images = imageWrites();
    const std::vector<SFakeTransfer> records = recordWrites();
    ASSERT_EQ(images.size(), 4u);
    ASSERT_EQ(records.size(), 4u);
    const int firstRows[4] = {0, 480, 980, 1480};
    const int windowRows[4] = {520, 540, 540, 520};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto *base = reinterpret_cast<const unsigned char *>(source.data());
        // Each window is uploaded straight from the caller's image, without a copy in between: the
        // second stripe starts 480 * 6000 = 2 880 000 bytes into the source.
        EXPECT_EQ(static_cast<const unsigned char *>(images[i].host) - base, ptrdiff_t(firstRows[i]) * 6000);
        EXPECT_EQ(images[i].size, size_t(windowRows[i]) * 6000);
        EXPECT_EQ(YOffsetOf(records[i]), firstRows[i]);
        EXPECT_EQ(argument(1, i), uint64_t(windowRows[i])) << "argument 1 is the window height";
    }
    EXPECT_EQ(params->y_offset, 0) << "the record describes the whole image again";

    // Own rows from window row 0 (first stripe) or 20; two launches each:
    // 768 columns in groups of 256 and the last 232 columns as one group.
    ASSERT_EQ(m_pFake->launches.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        // Launches come in pairs per stripe, the full groups first: 1000 / 256 gives 3 groups, 3 *
        // 256 = 768 columns, and 1000 - 768 = 232 are left over.
        const SFakeLaunch &main = m_pFake->launches[2 * i];
        const SFakeLaunch &rest = m_pFake->launches[2 * i + 1];
        // The row offset leaves out the margin rows above the stripe. They are uploaded for the
        // kernel to read, but their own results belong to the stripe before.
        EXPECT_EQ(main.offset[1], i == 0 ? 0u : 20u);
        EXPECT_EQ(main.global[0], 768u);
        EXPECT_EQ(main.global[1], 500u);
        EXPECT_EQ(rest.offset[0], 768u);
        EXPECT_EQ(rest.global[0], 232u);
        EXPECT_EQ(main.waitCount, 2u) << "the launch waits on both uploads";
    }
    // Each stripe's own rows come back, 500 rows from its own first row.
    ASSERT_EQ(m_pFake->reads.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m_pFake->reads[i].offset, (i == 0 ? 0u : 20u) * 6000u);
        EXPECT_EQ(m_pFake->reads[i].size, 500u * 6000u);
        EXPECT_GT(m_pFake->reads[i].waitCount, 0u) << "the read-back waits on the launches";
    }
    // The host addresses are compared with each other and not with the destination, since a
    // striped run may collect its rows in a buffer of the manager's first. What matters is that
    // the fourth stripe lands 1500 rows after the first.
    EXPECT_EQ(static_cast<const unsigned char *>(m_pFake->reads[3].host) -
                  static_cast<const unsigned char *>(m_pFake->reads[0].host),
              ptrdiff_t(1500) * 6000);
}

// Which side runs a kernel, and whether whole, follows from the image size, the allocation limit,
// the forced mode and the kernel itself. In the table mode 1 is the processor, mode 3 the graphics
// device, and forced 0 leaves the choice to the manager.
TEST_F(OpenCLRunTest, ModeAndPathChoice)
{
    struct Case
    {
        const char *why;
        const char *kernel;
        int width;
        int height;
        double limit;
        int forced;
        int expectedMode;
        const char *label;
        bool processor;
    };
    // The first case needs 12 * 510 * 1000 = 6 120 000 bytes, above 90 % of its limit (5 850 000),
    // yet runs whole because 510 rows are fewer than 20 + 500. In the second even one stripe, 6
    // 480 000 bytes, exceeds the limit of 6 000 000. The two cases around 715827882 pixels need
    // about 8.6e9 bytes, far below their limit, so there the pixel count alone decides.
    const Case cases[] = {
        {"510 rows run whole: fewer than margin + 500", kDeviceKernel, 1000, 510, 6.5e6, 0, 3, "komplett", false},
        {"image too large for the device runs on the processor", kDeviceKernel, 1000, 2000, 6e6, 0, 1, "komplett",
         true},
        {"a small image runs whole", kDeviceKernel, 64, 48, 1e7, 0, 3, "komplett", false},
        {"forced processor", kDeviceKernel, 64, 48, 1e7, MP_CALCMODE_CPU, 1, "komplett", true},
        {"processor-only kernel, even when the device is forced", "MP_calcPixelMaskRemove", 64, 48, 1e9,
         MP_CALCMODE_OPENCL_GPU, 1, "komplett", true},
        {"715827881 pixels may use the device", kDeviceKernel, 1, 715827881, 1e12, 0, 3, "komplett", false},
        {"715827882 pixels stay on the processor", kDeviceKernel, 2, 357913941, 1e12, 0, 1, "komplett", true},
    };
    std::vector<uint16_t> image(size_t(2000) * 1000 * 3, 1); // enough for every case that touches pixels
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // A new manager for each case, so that no slot or mode from the case before can influence
        // the choice. The processor log belongs to neither the manager nor the fake's records and
        // is cleared separately.
        OpenCLManager::destroyInstance();
        OpenCLManager *manager = readyManager(c.limit);
        g_processorCalls.clear();
        MP_UI_SetCalcForceMode(c.forced);
        auto params = RecordWithRadius(20);
        int result = -1;
        const std::string out = capture([&] {
            result = manager->runKernel(c.kernel, c.width, c.height, image.data(), image.data(), 6, 6, params.get(),
                                        -1, 0.0f, 1.0f, true, true);
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(MP_UI_GetCalcMode(), c.expectedMode);
        EXPECT_EQ(g_processorCalls.size(), c.processor ? 1u : 0u);
        // Exactly one side may have worked: launches on the device and a processor call exclude
        // each other in every case of the table.
        EXPECT_EQ(m_pFake->launches.empty(), c.processor);
        EXPECT_NE(out.find(std::string("/") + c.label + "("), std::string::npos) << out;
        EXPECT_TRUE(liveBuffers().empty()) << "a run with readBack set keeps nothing on the device";
    }
}

TEST_F(OpenCLRunTest, TimingLineAndProcessorResult)
{
    OpenCLManager *manager = readyManager(1e9);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    MP_UI_SetQuality(0.5f);
    std::vector<uint16_t> image(16 * 8 * 3, 100);
    for (int code : {0, MP_OUTOFMEMORY, -100}) {
        SCOPED_TRACE(code);
        g_processorResult = code;
        auto params = RecordWithRadius(0); // radius 0 counts as 1, times 0.5 cut to 0, at least 1: L = 1
        int result = 1;
        const std::string out = capture([&] {
            result = manager->runKernel(kDeviceKernel, 16, 8, image.data(), image.data(), 6, 6, params.get(), -1,
                                        0.0f, 1.0f, true, true);
        });
        EXPECT_EQ(result, code) << "the processor run's code is returned unchanged";
        // regex_match, unlike regex_search, demands that the line be the entire output, so any
        // further message during the run would fail the test as well.
        EXPECT_TRUE(std::regex_match(out, std::regex(" *[0-9]+\\.[0-9]{4} ms MP_calcPixelHDRlinear/CPU/komplett\\(1,"
                                                     "500\\),Err:" + std::to_string(code) + "\r\n")))
            << out;
    }
    // The line depends on the debug level: at 0 the same run prints nothing.
    MP_UI_SetDebugLevel(0);
    const std::string silent = capture([&] {
        auto params = RecordWithRadius(0);
        manager->runKernel(kDeviceKernel, 16, 8, image.data(), image.data(), 6, 6, params.get(), -1, 0.0f, 1.0f,
                           true, true);
    });
    EXPECT_EQ(silent, "");
}

TEST_F(OpenCLRunTest, HeaderFieldsOfTheRecord)
{
    // ImageSmooth: spline row 2, geometry row 4, radius trunc(p0 * 500).
    OpenCLManager *manager = readyManager(1e9);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    MP_UI_SetQuality(0.5f);
    MP_UI_SetSampleRate(0.65f);
    MP_UI_SetPanoramaMode(1);
    MP_UI_SetVideoDuration(12.5f);
    MP_UI_SetAnimCount(3.0f);
    auto params = std::make_unique<MP_Params>();
    params->previewscalingfactor = 1.0f;
    // The margin is the radius times the quality, 50 * 0.5 = 25; the kernel widths expected at the
    // end are computed from this number.
    params->p[0][0] = 0.1f; // radius 50, margin 25
    params->p[1][0] = 0.5f; // has an effect
    const float curve[12] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.45f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.9f};
    std::copy(curve, curve + 12, params->p[2]);
    // Row 4 is read as sets of 8 values. Sets 2 and 6 are in use, and geometry_needed becomes 7,
    // the highest used set plus one, not the number of sets in use. The unused sets in between are
    // part of the count.
    params->p[4][8 * 2] = 0.5f;
    params->p[4][8 * 6] = std::numeric_limits<float>::quiet_NaN(); // a NaN counts as used
    // Leftover values that the run has to replace: y_offset must arrive as 0 and geometry_needed
    // as 7. A field the manager failed to write would show 99 or 31.
    params->y_offset = 99;
    params->geometry_needed = 31;
    std::vector<uint16_t> image(20 * 10 * 3, 5);
    capture([&] {
        manager->runKernel("MP_calcPixelImageSmooth", 20, 10, image.data(), image.data(), 6, 6, params.get(), -1,
                           0.0f, 1.0f, true, true);
    });
    ASSERT_EQ(g_processorCalls.size(), 1u);
    const MP_Params &seen = *g_processorCalls[0].params;
    EXPECT_EQ(seen.geometry_needed, 7);
    EXPECT_EQ(seen.width, 20);
    EXPECT_EQ(seen.height, 10);
    EXPECT_EQ(seen.y_offset, 0);
    EXPECT_EQ(seen.panoramamode, 1);
    EXPECT_EQ(seen.videodurationinseconds, 12.5f);
    EXPECT_EQ(seen.anim_count, 3.0f);
    EXPECT_EQ(seen.unit_kernel_multiplier, 0.5f);
    EXPECT_EQ(seen.tmedgeprotectexp, MP_UI_GetTMEdgeProtectExp());
    // The product is about 11.375 and is compared exactly, so the factors stand in single
    // precision; a different rounding on either side would already break the equality.
    const float loopstep = 1.0f * 0.65f * 17.5f;
    EXPECT_EQ(seen.gpu_loopstep_mulitplier, loopstep);
    EXPECT_EQ(seen.cpu_loopstep_mulitplier, loopstep);

    MP_Params expected{};
    // The function takes the even entries 2 to 10 first and then the odd entries 1 to 11. The
    // first entry, curve[0], is not passed on.
    MP_calcSplineCoefficients(curve[2], curve[4], curve[6], curve[8], curve[10], curve[1], curve[3], curve[5],
                              curve[7], curve[9], curve[11], &expected);
    MP_calcKernelWidths(25, &expected);
    // One comparison runs over five arrays, so it relies on a, b, c, d and xp lying next to each
    // other in the record, in this order and with equal sizes. A field inserted between them would
    // upset it.
    EXPECT_EQ(std::memcmp(seen.a, expected.a, sizeof(expected.a) * 5), 0) << "a, b, c, d and xp";
    EXPECT_EQ(std::memcmp(seen.lx, expected.lx, sizeof(expected.lx)), 0);
    EXPECT_EQ(seen.lx_max, expected.lx_max);
}

// Calls enqueueKernel directly, with a null kernel that the fake accepts, to see how an image is
// cut into launches. Full groups cover the columns as far as they go, in batches of rows that fit
// the budget, and the columns left over follow.
TEST_F(OpenCLRunTest, LaunchSplit)
{
    struct Case
    {
        const char *why;
        size_t groupLimit;
        size_t itemLimit;
        int firstRow;
        int width;
        int rows;
        int budget;
        int result;
        std::vector<std::array<size_t, 5>> launches; // x, y, columns, rows, group width
    };
    // The group width is the smallest of 256, the two device limits and the image width. With a
    // limit of 64, 1000 columns give 15 groups (960) and a rest of 40. A budget of 1536 holds 1536
    // / 768 = 2 rows, so 5 rows go out as 2, 2 and 1; a budget of 767 holds no row at all, which
    // is an error.
    const Case cases[] = {
        {"1000 columns: 768 in groups of 256, 232 as one group", 1024, 1024, 0, 1000, 1, 16384, 0,
         {{0, 0, 768, 1, 256}, {768, 0, 232, 1, 232}}},
        {"rows per launch from the budget, then the rest rows", 1024, 1024, 0, 1000, 5, 1536, 0,
         {{0, 0, 768, 2, 256}, {0, 2, 768, 2, 256}, {0, 4, 768, 1, 256}, {768, 0, 232, 5, 232}}},
        {"offset rows of a stripe", 1024, 1024, 20, 1000, 3, 16384, 0, {{0, 20, 768, 3, 256}, {768, 20, 232, 3, 232}}},
        {"narrow image: one group of its width", 1024, 1024, 0, 100, 3, 16384, 0, {{0, 0, 100, 3, 100}}},
        {"device group limit 64", 64, 1024, 0, 1000, 1, 16384, 0, {{0, 0, 960, 1, 64}, {960, 0, 40, 1, 40}}},
        {"item limit 128 of dimension 0", 1024, 128, 0, 1000, 1, 16384, 0,
         {{0, 0, 896, 1, 128}, {896, 0, 104, 1, 104}}},
        {"budget below the main width: -6 without a launch", 1024, 1024, 0, 1000, 4, 767, MP_OPENCLERROR, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        OpenCLManager::destroyInstance();
        m_pFake->maxWorkGroupSize = c.groupLimit;
        m_pFake->maxWorkItemSize0 = c.itemLimit;
        OpenCLManager *manager = readyManager(1e9);
        // In a full run runKernel settles the mode before it launches. This test skips that step
        // and sets the mode itself.
        MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
        int result = 1;
        capture([&] {
            result = manager->enqueueKernel(nullptr, c.firstRow, c.width, c.rows, c.budget,
                                            manager->commandQueue(MP_CALCMODE_OPENCL_GPU), -1, 0.0f, 1.0f);
        });
        EXPECT_EQ(result, c.result);
        // An assertion and not an expectation, because the loop below indexes both lists up to the
        // expected length.
        ASSERT_EQ(m_pFake->launches.size(), c.launches.size());
        for (size_t i = 0; i < c.launches.size(); ++i) {
            const SFakeLaunch &l = m_pFake->launches[i];
            const std::array<size_t, 5> seen = {l.offset[0], l.offset[1], l.global[0], l.global[1], l.local[0]};
            EXPECT_EQ(seen, c.launches[i]) << "launch " << i;
            // Groups are one row high, so any number of rows can be launched; only the columns
            // have to divide evenly into groups.
            EXPECT_EQ(l.local[1], 1u);
        }
    }
}

// A device query that fails stops the work before the first launch, and a launch that fails stops
// it at once. With a budget of 1000 each launch holds one row of 768 columns, so ten rows would
// need at least ten launches; a rejected one must leave the count at 1.
TEST_F(OpenCLRunTest, FailedDeviceQueryOrLaunchEndsTheLaunches)
{
    struct Case
    {
        const char *why;
        cl_device_info failingInfo;
        cl_int launchResult;
        const char *line;
        size_t launches;
    };
    const Case cases[] = {
        {"work-group query", CL_DEVICE_MAX_WORK_GROUP_SIZE, CL_SUCCESS, "ERROR checkErr: max_work_group_size", 0},
        {"work-item sizes query", CL_DEVICE_MAX_WORK_ITEM_SIZES, CL_SUCCESS, "ERROR checkErr: max_work_item_sizes", 0},
        {"rejected launch", 0, CL_INVALID_WORK_GROUP_SIZE, "ERROR checkErr: clEnqueueNDRangeKernel", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        OpenCLManager::destroyInstance();
        OpenCLManager *manager = readyManager(1e9);
        // Set after readyManager, so that the start-up still finds a working device and only the
        // launch meets the failure.
        m_pFake->failingDeviceInfo = c.failingInfo;
        m_pFake->launchResult = c.launchResult;
        MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
        int result = 0;
        const std::string out = capture([&] {
            result = manager->enqueueKernel(nullptr, 0, 1000, 10, 1000, manager->commandQueue(3), -1, 0.0f, 1.0f);
        });
        EXPECT_EQ(result, MP_OPENCLERROR);
        EXPECT_NE(out.find(c.line), std::string::npos) << out;
        EXPECT_EQ(m_pFake->launches.size(), c.launches);
        // The fake is shared by all cases, and the next one starts a new manager on it, which must
        // succeed.
        m_pFake->failingDeviceInfo = 0;
        m_pFake->launchResult = CL_SUCCESS;
    }
}

// Three runs on the same image, where the two slots change roles each time: A to B, B to A, and A
// to B again. Only the first run uploads pixels and only the last one reads them back.
TEST_F(OpenCLRunTest, ChainKeepsTheImageOnTheDevice)
{
    OpenCLManager *manager = readyManager(1e9);
    MP_UI_SetDebugLevel(0);
    const int width = 40, height = 30;
    std::vector<uint16_t> image(size_t(width) * height * 3, 9);
    const size_t bytes = image.size() * 2;
    auto params = RecordWithRadius(2);
    auto run = [&](bool upload, bool readBack) {
        return manager->runKernel(kDeviceKernel, width, height, image.data(), image.data(), 6, 6, params.get(), -1,
                                  0.0f, 1.0f, upload, readBack);
    };

    // First kernel: uploads, leaves its result on the device.
    ASSERT_EQ(run(true, false), 0);
    ASSERT_EQ(imageWrites().size(), 1u);
    EXPECT_EQ(imageWrites()[0].size, bytes);
    EXPECT_TRUE(m_pFake->reads.empty());
    ASSERT_EQ(m_pFake->buffers.size(), 3u); // two slots and the record
    // Slots are identified by their order of creation, input first. Arguments 2 and 3 of the
    // kernel, its input and its output, confirm this below.
    const cl_mem slotA = m_pFake->buffers[0].handle;
    const cl_mem slotB = m_pFake->buffers[1].handle;
    EXPECT_EQ(reinterpret_cast<cl_mem>(argument(2, 0)), slotA);
    EXPECT_EQ(reinterpret_cast<cl_mem>(argument(3, 0)), slotB);
    EXPECT_EQ(liveBuffers(), (std::vector<cl_mem>{slotA, slotB})) << "only the record buffer is released";
    EXPECT_TRUE(manager->deviceHoldsImage());

    // Second kernel: no upload, reads the first one's output slot.
    ASSERT_EQ(run(false, false), 0);
    EXPECT_EQ(imageWrites().size(), 1u) << "no second image upload";
    EXPECT_TRUE(m_pFake->reads.empty());
    EXPECT_EQ(reinterpret_cast<cl_mem>(argument(2, 1)), slotB);
    EXPECT_EQ(reinterpret_cast<cl_mem>(argument(3, 1)), slotA);
    EXPECT_EQ(m_pFake->buffers.size(), 4u) << "only a new record buffer";

    // Last kernel: reads back and releases both slots.
    ASSERT_EQ(run(false, true), 0);
    EXPECT_EQ(imageWrites().size(), 1u);
    ASSERT_EQ(m_pFake->reads.size(), 1u);
    // The third run writes into slot B again, so that is where the final image lies. Reading the
    // other slot would return the result of the second run.
    EXPECT_EQ(m_pFake->reads[0].buffer, slotB);
    EXPECT_EQ(m_pFake->reads[0].host, image.data());
    EXPECT_EQ(m_pFake->reads[0].size, bytes);
    EXPECT_TRUE(liveBuffers().empty());
    EXPECT_FALSE(manager->deviceHoldsImage());
    EXPECT_EQ(m_pFake->kernelsReleased, 3);
    // The first run accounts for three events, two uploads and one launch, since 40 columns fit
    // into a single group. The second has no image upload and accounts for two.
    EXPECT_EQ(m_pFake->eventsReleased, 5) << "events of the first two runs (the last run's stay until the next)";
    EXPECT_TRUE(g_processorCalls.empty());
}

TEST_F(OpenCLRunTest, DeviceImageReachesTheHostBeforeAnyHostStep)
{
    // After a run with readBack clear the host image is stale. A processor
    // run, a striped run or a step without effect would read it; the device
    // image comes back into the source first.
    struct Case
    {
        const char *why;
        const char *kernel;
        int forced;
        bool effect;
    };
    const Case cases[] = {
        {"processor run", kDeviceKernel, MP_CALCMODE_CPU, true},
        {"processor-only kernel", "MP_calcPixelMaskRemove", 0, true},
        {"step without effect", "MP_calcPixelDeNoiseMedian", 0, false},
    };
    const int width = 40, height = 30;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        OpenCLManager::destroyInstance();
        OpenCLManager *manager = readyManager(1e9);
        MP_UI_SetDebugLevel(0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        g_processorCalls.clear();
        std::vector<uint16_t> image(size_t(width) * height * 3, 9), other(image.size(), 0);
        auto params = RecordWithRadius(2);
        ASSERT_EQ(manager->runKernel(kDeviceKernel, width, height, image.data(), image.data(), 6, 6, params.get(),
                                     -1, 0.0f, 1.0f, true, false),
                  0);
        // The second buffer created is the output slot of the first run and holds the only current
        // image of the chain.
        const cl_mem held = m_pFake->buffers[1].handle;
        auto next = RecordWithRadius(2); // DeNoiseMedian: p0 and p2 off, no effect
        next->p[0][0] = c.effect ? 0.04f : 0.0f;
        MP_UI_SetCalcForceMode(c.forced);
        EXPECT_EQ(manager->runKernel(c.kernel, width, height, image.data(), other.data(), 6, 6, next.get(), -1, 0.0f,
                                     1.0f, false, true),
                  0);
        ASSERT_EQ(m_pFake->reads.size(), 1u);
        // The read must come from that slot and go into image, not into other. The two are
        // separate buffers here, so a read into the wrong one shows.
        EXPECT_EQ(m_pFake->reads[0].buffer, held);
        EXPECT_EQ(m_pFake->reads[0].host, image.data()) << "into the source of the step";
        EXPECT_EQ(m_pFake->reads[0].size, image.size() * 2);
        if (c.effect) {
            ASSERT_EQ(g_processorCalls.size(), 1u);
            EXPECT_EQ(g_processorCalls[0].readsBefore, 1u) << "before the processor run";
            EXPECT_TRUE(liveBuffers().empty());
        } else {
            // The slots survive although readBack is set. The step changed nothing, so the device
            // copy and the host image still agree, and a later run can go on from either.
            EXPECT_TRUE(g_processorCalls.empty());
            EXPECT_EQ(other, image) << "the separate destination receives the unchanged image";
            EXPECT_TRUE(manager->deviceHoldsImage()) << "the device copy is still the chain's image";
        }
    }
}

TEST_F(OpenCLRunTest, StepWithoutEffectCopiesIntoASeparateDestination)
{
    OpenCLManager *manager = readyManager(1e9);
    std::vector<uint16_t> source(12 * 6 * 3), destination(source.size(), 0);
    // The largest value is 215 * 37 = 7955, so nothing wraps at 16 bits and every sample is
    // different. A copy that is shifted or too short cannot pass for the right one.
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = uint16_t(i * 37);
    auto params = RecordWithRadius(0); // DeNoiseMedian with p0 and p2 off
    const std::string out = capture([&] {
        EXPECT_EQ(manager->runKernel("MP_calcPixelDeNoiseMedian", 12, 6, source.data(), destination.data(), 6, 6,
                                     params.get(), -1, 0.0f, 1.0f, true, true),
                  0);
    });
    EXPECT_EQ(destination, source);
    // The decision falls before any device work: not a single OpenCL call is recorded.
    EXPECT_TRUE(m_pFake->calls.empty());
    EXPECT_TRUE(g_processorCalls.empty());
    EXPECT_EQ(out, "") << "no timing line for a step that does not run";
}

TEST_F(OpenCLRunTest, SlotTooSmallForTheNextImageIsCreatedAgain)
{
    OpenCLManager *manager = readyManager(1e9);
    MP_UI_SetDebugLevel(0);
    std::vector<uint16_t> small(10 * 10 * 3, 1), large(20 * 20 * 3, 2);
    auto params = RecordWithRadius(2);
    ASSERT_EQ(manager->runKernel(kDeviceKernel, 10, 10, small.data(), small.data(), 6, 6, params.get(), -1, 0.0f,
                                 1.0f, true, false),
              0);
    // The small slots stay alive but vanish from the log. Their release in the next run therefore
    // adds two to releasedBuffers without an entry in buffers, which is how 3 creations and 5
    // releases go together.
    clearRecords();
    ASSERT_EQ(manager->runKernel(kDeviceKernel, 20, 20, large.data(), large.data(), 6, 6, params.get(), -1, 0.0f,
                                 1.0f, true, true),
              0);
    std::vector<size_t> created;
    for (const SFakeBuffer &buffer : m_pFake->buffers)
        created.push_back(buffer.size);
    // The large image needs 20 * 20 * 6 = 2400 bytes per slot, while the small one left slots of
    // 600.
    EXPECT_EQ(created, (std::vector<size_t>{2400, 2400, sizeof(MP_Params)}));
    EXPECT_EQ(m_pFake->releasedBuffers.size(), 5u) << "two small slots, two large slots, the record";
    ASSERT_EQ(imageWrites().size(), 1u);
    EXPECT_EQ(imageWrites()[0].size, 2400u);
    ASSERT_EQ(m_pFake->reads.size(), 1u);
    EXPECT_EQ(m_pFake->reads[0].size, 2400u);

    // A run with upload clear whose device holds no image uploads anyway.
    clearRecords();
    // The run before read its image back and gave up the slots, so there is nothing on the device
    // to continue from. The manager must then ignore the cleared upload flag and send the host
    // image.
    ASSERT_EQ(manager->runKernel(kDeviceKernel, 20, 20, large.data(), large.data(), 6, 6, params.get(), -1, 0.0f,
                                 1.0f, false, true),
              0);
    EXPECT_EQ(imageWrites().size(), 1u);
}

// Whatever step fails on the device, the run is repeated as a whole on the processor, and the
// caller gets the processor's code, not the device error. The failure shows only in the printed
// error line.
TEST_F(OpenCLRunTest, DeviceFailuresFallBackToTheProcessor)
{
    struct Case
    {
        const char *why;
        int height;          // 2000: striped, 100: whole
        size_t bufferLimit;  // allocation failures
        cl_int kernelResult; // kernel missing from the program
        cl_int launchResult;
        cl_int readResult;
        const char *line;
    };
    // Both memory cases fail at the image slots: a whole run of 100 rows asks for 600 000 bytes
    // per slot against 100 000, a striped one for 540 * 6000 = 3 240 000 against 3 000 000.
    const Case cases[] = {
        {"kernel not in the program, whole", 100, SIZE_MAX, CL_INVALID_KERNEL_NAME, 0, 0, "clCreateKernel"},
        {"kernel not in the program, striped", 2000, SIZE_MAX, CL_INVALID_KERNEL_NAME, 0, 0, "clCreateKernel"},
        {"device memory exhausted, whole", 100, 100000, 0, 0, 0, "clCreateBuffer"},
        {"device memory exhausted, striped", 2000, 3000000, 0, 0, 0, "clCreateBuffer"},
        {"launch rejected, whole", 100, SIZE_MAX, 0, CL_OUT_OF_RESOURCES, 0, "clEnqueueNDRangeKernel"},
        {"launch rejected, striped", 2000, SIZE_MAX, 0, CL_OUT_OF_RESOURCES, 0, "clEnqueueNDRangeKernel"},
        {"read-back failed, whole", 100, SIZE_MAX, 0, 0, CL_OUT_OF_RESOURCES, "clEnqueueReadBuffer"},
    };
    std::vector<uint16_t> image(size_t(1000) * 2000 * 3, 3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        OpenCLManager::destroyInstance();
        OpenCLManager *manager = readyManager(1e7);
        g_processorCalls.clear();
        // A code of its own for the processor run, so that the returned value shows where it came
        // from.
        g_processorResult = -100;
        m_pFake->bufferLimit = c.bufferLimit;
        m_pFake->createKernelResult = c.kernelResult;
        m_pFake->launchResult = c.launchResult;
        m_pFake->readResult = c.readResult;
        auto params = RecordWithRadius(20);
        int result = 0;
        const std::string out = capture([&] {
            result = manager->runKernel(kDeviceKernel, 1000, c.height, image.data(), image.data(), 6, 6,
                                        params.get(), -1, 0.0f, 1.0f, true, true);
        });
        EXPECT_EQ(result, -100);
        ASSERT_EQ(g_processorCalls.size(), 1u);
        EXPECT_EQ(g_processorCalls[0].params->y_offset, 0);
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
        EXPECT_NE(out.find(std::string("ERROR checkErr: ") + c.line), std::string::npos) << out;
        // The label changes with the fall-back: a run that began in stripes is reported as a whole
        // processor run, while margin and stripe height stay in the brackets.
        EXPECT_NE(out.find("/CPU/komplett(20,500),Err:-100"), std::string::npos) << out;
        EXPECT_TRUE(liveBuffers().empty()) << "every buffer of the run is released";
        // A kernel object is there to be released only if it was created. That takes a kernel the
        // program knows and buffers that could be allocated, because the buffers come first.
        EXPECT_EQ(m_pFake->kernelsReleased, c.kernelResult == CL_SUCCESS && c.bufferLimit == SIZE_MAX ? 1 : 0);
        m_pFake->bufferLimit = SIZE_MAX;
        m_pFake->createKernelResult = m_pFake->launchResult = m_pFake->readResult = CL_SUCCESS;
    }
}

// Arguments that end the run before anything happens, on the device or on the processor. Null
// pointers give an error code, while an overlong name and an empty image count as success with
// nothing done.
TEST_F(OpenCLRunTest, RefusedArguments)
{
    OpenCLManager *manager = readyManager(1e9);
    std::vector<uint16_t> image(8 * 8 * 3, 4);
    auto params = RecordWithRadius(2);
    // 21 + 300 = 321 characters. The string has to outlive the table below, which keeps only a
    // pointer to its text.
    const std::string longName = std::string(kDeviceKernel) + std::string(300, 'x');
    struct Case
    {
        const char *why;
        const char *name;
        uint16_t *source;
        MP_Params *params;
        int width;
        int expected;
    };
    const Case cases[] = {
        {"null name", nullptr, image.data(), params.get(), 8, MP_ZEROPOINTER},
        {"null image", kDeviceKernel, nullptr, params.get(), 8, MP_ZEROPOINTER},
        {"null record", kDeviceKernel, image.data(), nullptr, 8, MP_ZEROPOINTER},
        {"name longer than the 255-byte buffers", longName.c_str(), image.data(), params.get(), 8, MP_SUCCESS},
        {"empty image", kDeviceKernel, image.data(), params.get(), 0, MP_SUCCESS},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        int result = 1;
        capture([&] {
            // The destination is valid in every case, also where the source is null, so each
            // refusal goes back to the one argument the case changes.
            result = manager->runKernel(c.name, c.width, 8, c.source, image.data(), 6, 6, c.params, -1, 0.0f, 1.0f,
                                        true, true);
        });
        EXPECT_EQ(result, c.expected);
        EXPECT_TRUE(m_pFake->calls.empty());
        EXPECT_TRUE(g_processorCalls.empty());
    }
}

} // namespace OpenCLRunKernel_test
