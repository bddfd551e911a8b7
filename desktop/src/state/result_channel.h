#pragma once
// The one road from the worker threads to the window: an unbounded queue that many
// workers send into without ever blocking on the window, and that the window drains
// without ever waiting for a worker.
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

template <typename Message>
class Channel {
  struct Queue;

 public:
  // A sending end; copies share the queue. Sending after the receiver is gone is a no-op.
  class Sender {
   public:
    void send(Message message) const {
      if (auto queue = queue_.lock()) queue->push(std::move(message));
    }

   private:
    friend class Channel;
    explicit Sender(std::weak_ptr<Queue> queue) : queue_(std::move(queue)) {}
    std::weak_ptr<Queue> queue_;
  };

  Channel() : queue_(std::make_shared<Queue>()) {}

  Sender sender() const { return Sender(queue_); }

  // The oldest waiting message, or none when the queue is empty; never waits.
  std::optional<Message> try_receive() { return queue_->pop(); }

 private:
  struct Queue {
    std::mutex mutex;
    std::deque<Message> items;
    void push(Message m) {
      std::lock_guard lock(mutex);
      items.push_back(std::move(m));
    }
    std::optional<Message> pop() {
      std::lock_guard lock(mutex);
      if (items.empty()) return std::nullopt;
      Message m = std::move(items.front());
      items.pop_front();
      return m;
    }
  };
  std::shared_ptr<Queue> queue_;
};
