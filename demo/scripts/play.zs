// The demo's play scene, called when the player takes the detour: the
// statuses shown as bars and charts, a shop with two items, the owned items,
// a choice of three places on a map (the castle lets the player choose a
// lady to talk to and a gift for her) and the results reached on the way.
var hp = 140, mp = 141, luck = 142, str = 143, wis = 144, agi = 145, vit = 146
var gold = 150, potion = 151, sword = 152, place = 153, shopopen = 154, shopseen = 155
var bookseen = 200
var lady1 = 170, lady2 = 171, lady3 = 172, lady = 173, recommend = 174, gift = 175, giftadd = 176, giftkind = 177
command printstatus
command shop
command printitem
command selectplace
command printresult
command selectheroin
command selectobject
function setresult
function zukanon
function setachievement

setachievement(2)
hp = 80
mp = 45
luck = 60
str = 70
wis = 55
agi = 85
vit = 40
msg "寄り道をしましょう。まずはステータスです。"
printstatus()

gold = 50
shopopen = 1
// The shop shows both wares: the picture book has them from here on.
zukanon(4)
zukanon(5)
msg "道具屋に寄ります。所持金は 50 です。"
shop()

// The shop wrote the points and the count: the script reads them, and the
// sword bought is result 1.
if sword == 1 && gold == 20 {
  setresult(1)
  msg "つるぎを買って、残りは 20 です。持ち物で確かめます。"
} else {
  msg "持ち物を確かめます。"
}
printitem()

msg "さて、どこへ行きましょうか。"
zukanon(8)
selectplace()
if place == 1 {
  msg "町へ向かいます。"
} elif place == 2 {
  msg "城へ向かいます。三人の姫が迎えてくれました。"
  // The three ladies stand on the carousel; the one at the front when
  // the player talks is written to lady (1 to 3).
  lady1 = 1
  lady2 = 1
  lady3 = 1
  zukanon(7)
  selectheroin()
  if lady == 1 {
    msg "アリサと話しました。花が好きだそうです。"
  } elif lady == 2 {
    msg "ベルと話しました。本が好きだそうです。"
  } else {
    msg "カノンと話しました。お菓子が好きだそうです。"
  }
  // The gift choice of type 1: the tag "おすすめ" stands beside the gift
  // she likes, a second way to choose it.
  setachievement(3)
  recommend = lady
  msg "お礼に何を贈りましょうか。"
  selectobject(1)
  if giftadd != 0 {
    msg "好きな物を選んでくれましたね、と喜んでくれました。"
  } else {
    msg "ありがとう、と受け取ってくれました。"
  }
} elif place == 3 {
  setresult(2)
  zukanon(6)
  msg "森へ向かいます。木々の間を抜けて行きましょう。"
}

// The results reached on the way, announced as new ones.
msg "ここまでの実績を見てみましょう。"
printresult()
end
