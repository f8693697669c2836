/*
 * Queues picture orders for one background thread, which answers each from a cache or by asking a
 * helper process. The thread calls the order's callback itself: g_fMakePicture blocks until that
 * callback fills a promise, while g_fOrderPicture passes the answer on to the main thread's event
 * loop. One mutex guards both the queue and the cache. Once constructed, the helper is used by the
 * serving thread alone and needs no lock.
 */
#include "app/framework/pictures/ImageDecoder.h"

#include "platform/HelperProcess.h"
#include "platform/Program.h"

#include <QCache>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <future>
#include <thread>
#include <tuple>

namespace {

constexpr char PictureMakerProgram[] = "/PictureMaker";

/// Its hash is taken when it is made, outside the maker's lock: a picture's bytes may run to tens of megabytes.
struct tagOrderKey
{
    tagPictureOrder::Kind kind;
    QString mimeType;
    QByteArray data;
    QSize size;
    bool fit;
    std::optional<quint32> key;
    bool keyOnlyWithoutAlpha;

    // The hash reads the other members, so it has to stay declared after them: members are
    // initialised in the order of their declaration. The MIME type is lower-cased so that
    // "image/PNG" and "image/png" share an entry. A missing key hashes as ~0 together with
    // has_value() false, which keeps it apart from a real key of that value.
    explicit tagOrderKey(const tagPictureOrder& order)
        : kind(order.kind), mimeType(order.mimeType.toLower()), data(order.data), size(order.size), fit(order.fit),
          key(order.key ? std::optional(order.key->value) : std::nullopt),
          keyOnlyWithoutAlpha(order.keyOnlyWithoutAlpha),
          hash(qHashMulti(0, quint8(kind), mimeType, data, size, fit, key.value_or(~0U), key.has_value(),
                          keyOnlyWithoutAlpha))
    {}

    // The stored hashes are compared first and the bytes last, so that orders that differ seldom
    // cost a comparison of long data.
    friend bool operator==(const tagOrderKey& one, const tagOrderKey& other)
    {
        return one.hash == other.hash &&
               std::tie(one.kind, one.mimeType, one.size, one.fit, one.key, one.keyOnlyWithoutAlpha, one.data) ==
                   std::tie(other.kind, other.mimeType, other.size, other.fit, other.key, other.keyOnlyWithoutAlpha,
                            other.data);
    }
    friend size_t qHash(const tagOrderKey& key, size_t seed) { return key.hash ^ seed; }

    size_t hash;
};

QString MakerPath()
{
    return QCoreApplication::instance() ? ProgramFolder() + PictureMakerProgram : QString();
}

/// One thread that lives as long as the program hands the orders to the maker in turn, so that the maker, which ends
/// with the thread that started it, is started once.
class CPictureMaker
{
public:
    static CPictureMaker& Instance()
    {
        // Never destroyed: the program must not wait at its end for a picture being made.
        static CPictureMaker* maker = new CPictureMaker;
        return *maker;
    }

    // Returns without waiting. `done` runs on the serving thread, so it must not call
    // g_fMakePicture: that would wait for the very thread it runs on.
    void Order(const tagPictureOrder& order, std::function<void(const tagPictureAnswer&)> done)
    {
        const QMutexLocker lock(&m_mutex);
        m_orders.push_back({order, std::move(done)});
        m_ordered.wakeOne();
    }

    std::optional<tagPictureAnswer> Remembered(const tagPictureOrder& order)
    {
        const tagOrderKey key(order);
        const QMutexLocker lock(&m_mutex);
        // Looking up also changes the cache's order of use, so even this needs the lock. The
        // answer is copied out while the lock is held, because a later insertion may delete the
        // cached object.
        const tagPictureAnswer* answer = m_made.object(key);
        return answer ? std::optional(*answer) : std::nullopt;
    }

private:
    struct tagJob
    {
        tagPictureOrder order;
        std::function<void(const tagPictureAnswer&)> done;
    };

    // The path is read once, when the first order or lookup creates the instance, so the
    // application object must exist by then.
    CPictureMaker() : m_helper(MakerPath(), PictureMakerMostBytes)
    {
        // Started in the body, when the members that Serve() uses have been initialised.
        std::thread([this] { Serve(); }).detach();
    }

    [[noreturn]] void Serve()
    {
        for (;;) {
            tagJob job = Next();
            // Looked up again here because the same picture may have been ordered several times
            // before it was first made; the later orders then find the first one's answer.
            const std::optional<tagPictureAnswer> remembered = Remembered(job.order);
            const tagPictureAnswer answer = remembered ? *remembered : Make(job.order);
            job.done(answer);
        }
    }

    tagJob Next()
    {
        const QMutexLocker lock(&m_mutex);
        // Waiting gives up the mutex, so orders can come in meanwhile. The loop tests again
        // because a wait may end without an order being there.
        while (m_orders.empty())
            m_ordered.wait(&m_mutex);
        tagJob job = std::move(m_orders.front());
        m_orders.pop_front();
        return job;
    }

    tagPictureAnswer Make(const tagPictureOrder& order)
    {
        // Taken before the order is sent, so that it speaks of earlier pictures only.
        const bool answeredBefore = m_helper.HasAnswered();
        QElapsedTimer asked;
        asked.start();
        tagPictureAnswer answer = Ask(order);
        // What earlier pictures left of the maker's memory may be what this one lacked: a fresh maker decides. One
        // that ran to its deadline is not given another.
        if (answer.fault == PictureFault::TooCostly && answeredBefore &&
            std::chrono::milliseconds(asked.elapsed()) < PictureDeadline / 2) {
            // Half the deadline is 5000 ms: a TooCostly answer after 300 ms gets here, one after
            // 6000 ms does not. The second answer stands, whatever it is.
            m_helper.End();
            answer = Ask(order);
        }
        // One that would take the room of all the others is made again when it is asked for again.
        const qsizetype cost = order.data.size() + answer.image.sizeInBytes();
        // The cost counts the key's bytes and the pixels: a file of 1,000,000 bytes drawn at 1000
        // by 1000 in 32 bits costs 5,000,000 of the 67,108,864 allowed. Beyond that total the
        // cache drops the entries least recently used.
        if (cost < RememberedPictureBytes) {
            const tagOrderKey key(order);
            const QMutexLocker lock(&m_mutex);
            m_made.insert(key, new tagPictureAnswer(answer), cost);
        }
        return answer;
    }

    tagPictureAnswer Ask(const tagPictureOrder& order)
    {
        const std::optional<QByteArray> bytes = m_helper.Ask(g_fEncodePictureOrder(order), PictureDeadline);
        if (std::optional<tagPictureAnswer> answer = bytes ? g_fDecodePictureAnswer(*bytes) : std::nullopt)
            return *answer;
        // A helper that gave nothing and one whose bytes do not decode end here alike.
        const PictureFault fault = g_fIsPictureMakerMissing() ? PictureFault::MakerMissing : PictureFault::TooCostly;
        return {.fault = fault, .facts = {}, .image = {}};
    }

    CHelperProcess m_helper;
    QMutex m_mutex;
    QWaitCondition m_ordered;
    std::deque<tagJob> m_orders;
    QCache<tagOrderKey, tagPictureAnswer> m_made{RememberedPictureBytes};
};

// The order only borrows the bytes of `data`. It must go to g_fMakePicture, which copies them, and
// not straight to g_fOrderPicture.
tagPictureOrder DrawOrder(const QString& mimeType, QByteArrayView data, QSize size)
{
    return {.kind = tagPictureOrder::Kind::Draw,
            .mimeType = mimeType,
            .data = QByteArray::fromRawData(data.data(), data.size()),
            .size = size,
            .fit = false,
            .key = {},
            .keyOnlyWithoutAlpha = false};
}

// Atomic because it goes up on the ordering thread and down on the main thread.
std::atomic<int> g_ordered{0};

// The work is queued even when the caller is on the main thread, so it runs in a later turn of the
// event loop. Without an application object it is dropped.
void OnMainThread(std::function<void()> work)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
}

} // namespace

tagPictureAnswer g_fMakePicture(const tagPictureOrder& order)
{
    // The bytes outlive this call in the order's own copy.
    tagPictureOrder owned = order;
    // Copying the order alone would still share the caller's memory when `data` is raw. This
    // constructor copies the bytes, which the cache key goes on holding after the call.
    owned.data = QByteArray(order.data.constData(), order.data.size());
    std::promise<tagPictureAnswer> answer;
    std::future<tagPictureAnswer> made = answer.get_future();
    // The promise is captured by reference; get() keeps this frame alive until the value is set.
    CPictureMaker::Instance().Order(owned, [&answer](const tagPictureAnswer& given) { answer.set_value(given); });
    return made.get();
}

void g_fOrderPicture(const tagPictureOrder& order, std::function<void(const tagPictureAnswer&)> done)
{
    // Counted before the order is queued, so that the answer cannot be counted off first.
    ++g_ordered;
    CPictureMaker::Instance().Order(order, [done = std::move(done)](const tagPictureAnswer& answer) {
        OnMainThread([done, answer] {
            // Counted off before `done` runs, so a callback that asks for the count no longer
            // finds its own order in it.
            --g_ordered;
            done(answer);
        });
    });
}

std::optional<tagPictureAnswer> g_fPictureOrOrder(const tagPictureOrder& order,
                                                  std::function<void(const tagPictureAnswer&)> done)
{
    // A large picture is found by the maker's thread, which answers at once what it has made.
    if (order.data.size() <= MostBytesFoundAtOnce) {
        // Data of exactly 1,048,576 bytes is still looked up here; one byte more goes straight to
        // the queue.
        if (std::optional<tagPictureAnswer> made = CPictureMaker::Instance().Remembered(order))
            return made;
    }
    g_fOrderPicture(order, std::move(done));
    return std::nullopt;
}

bool g_fIsPictureMakerMissing()
{
    const QString path = MakerPath();
    return path.isEmpty() || !QFileInfo(path).isExecutable();
}

int g_fPicturesBeingMade()
{
    return g_ordered;
}

QImage g_fCreateBitmapFromData(const tagImageRequest& request)
{
    const bool svg = request.mimeType.compare(u"image/svg+xml", Qt::CaseInsensitive) == 0;
    const QSize size =
        svg ? QSize(request.width, request.height) : QSize(tagImageRequest::Natural, tagImageRequest::Natural);
    return g_fMakePicture(DrawOrder(request.mimeType, request.data, size)).image;
}

bool g_fGetSvgSize(QByteArrayView data, int& width, int& height)
{
    tagPictureOrder order = DrawOrder("image/svg+xml", data, {});
    // An examination of an SVG returns its facts before any size is worked out, so the empty size
    // in the order does not matter.
    order.kind = tagPictureOrder::Kind::Examine;
    const tagPictureAnswer answer = g_fMakePicture(order);
    const bool parsed = answer.fault == PictureFault::None;
    width = parsed ? answer.facts.size.width() : 200;
    height = parsed ? answer.facts.size.height() : 200;
    return parsed;
}
